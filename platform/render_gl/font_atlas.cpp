/*
 * Load reads the first usable font, takes its line metrics, creates an empty one-channel texture
 * and fills it with the printable ASCII glyphs. Find answers from the map of glyphs made so far
 * and leaves a miss to Bake, which has stb_truetype draw a distance field, copies it to the next
 * free spot and records its box. The packing cursor, the full flag and the map carry over between
 * calls, so the layout follows the order in which characters are first asked for. A later Find can
 * still upload, so it needs the OpenGL context current.
 */
#include "render_gl/font_atlas.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace render_gl {

namespace {

// Tried in order; the first that both reads and parses is used.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
};
constexpr int kAtlasSize = 1024;
constexpr int kBakePixelsPerEm = 48;
// Pixels of distance kept around each glyph, and the distance values per pixel.
constexpr int kPadding = 6;
// Here 128 / 6 is about 21.3 per pixel, so the value falls from 128 on the outline to 0 six pixels
// outside it, just at the edge of the padding.
constexpr float kDistanceScale = 128.0f / kPadding;

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Load() {
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    for (const char* path : kFontPaths) {
        auto data = engine::files::Read(path);
        if (!data) continue;
        // stb_truetype keeps a pointer into these bytes instead of copying them, so the atlas must
        // hold them unchanged for as long as it bakes glyphs.
        atlas->data_ = std::move(*data);
        const auto* bytes = reinterpret_cast<const unsigned char*>(atlas->data_.data());
        if (stbtt_InitFont(&atlas->info_, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) break;
        engine::Log::WarningF("Font {} cannot be read", path);
        // Leaves nothing behind if this was the last path, so the check after the loop catches
        // unreadable fonts as well as absent ones.
        atlas->data_.clear();
    }
    if (atlas->data_.empty()) {
        engine::Log::Error("No font for text (install fonts-dejavu-core): texts are not drawn");
        return nullptr;
    }
    auto& info = atlas->info_;
    atlas->scale_ = stbtt_ScaleForMappingEmToPixels(&info, kBakePixelsPerEm);
    // The scale is pixels per font unit, so a scale of 48 / 2048 gives back 2048 units per em.
    const float unitsPerEm = atlas->scale_ > 0 ? kBakePixelsPerEm / atlas->scale_ : 2048.0f;
    int ascent = 0, descent = 0, gap = 0, advance = 0, bearing = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // One character's advance can stand for all because the faces are monospaced.
    stbtt_GetCodepointHMetrics(&info, 'M', &advance, &bearing);
    atlas->ascent_ = static_cast<float>(ascent) / unitsPerEm;
    atlas->descent_ = static_cast<float>(descent) / unitsPerEm;
    atlas->advance_ = static_cast<float>(advance) / unitsPerEm;

    glGenTextures(1, &atlas->texture_);
    glBindTexture(GL_TEXTURE_2D, atlas->texture_);
    std::vector<unsigned char> empty(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The printable ASCII characters up front; the rest as they come.
    for (char32_t c = 32; c < 127; ++c)
        atlas->Find(c);
    return atlas;
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

const Glyph* FontAtlas::Find(char32_t character) {
    auto it = glyphs_.find(character);
    if (it != glyphs_.end()) return &it->second;
    return Bake(character);
}

const Glyph* FontAtlas::Bake(char32_t character) {
    if (full_) return nullptr;
    // A character the font lacks gives index 0, whose box is baked and stored anew for each such
    // character.
    int index = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
    int width = 0, height = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_, scale_, index, kPadding, 128, kDistanceScale,
                                           &width, &height, &xoff, &yoff);
    Glyph glyph;
    if (sdf && width > 0 && height > 0) {
        // Glyphs fill rows from left to right, and a row is as tall as its tallest glyph. The free
        // pixel between neighbours keeps linear filtering from mixing them.
        if (cursorX_ + width + 1 > kAtlasSize) {
            cursorX_ = 1;
            cursorY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (cursorY_ + height + 1 > kAtlasSize) {
            engine::Log::Warning("The font texture is full: further characters are not drawn");
            // From here on new characters get null before any drawing work, while those already in
            // the map are still found.
            full_ = true;
            stbtt_FreeSDF(sdf, nullptr);
            return nullptr;
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are packed bytes of any width; the default alignment of four would skew glyphs
        // whose width is not a multiple of four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, cursorX_, cursorY_, width, height, GL_RED,
                        GL_UNSIGNED_BYTE, sdf);
        const float em = kBakePixelsPerEm;
        glyph.blank = false;
        glyph.x0 = static_cast<float>(xoff) / em;
        glyph.x1 = static_cast<float>(xoff + width) / em;
        // The bitmap's rows run down from its top at yoff below the baseline.
        glyph.y1 = static_cast<float>(-yoff) / em;
        glyph.y0 = static_cast<float>(-yoff - height) / em;
        glyph.u0 = static_cast<float>(cursorX_) / kAtlasSize;
        glyph.u1 = static_cast<float>(cursorX_ + width) / kAtlasSize;
        glyph.v0 = static_cast<float>(cursorY_ + height) / kAtlasSize;  // the bottom row
        glyph.v1 = static_cast<float>(cursorY_) / kAtlasSize;
        cursorX_ += width + 1;
        rowHeight_ = std::max(rowHeight_, height);
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    // Blank glyphs are stored too, so a space is not baked again. Pointers into the map stay valid
    // as it grows.
    return &glyphs_.emplace(character, glyph).first->second;
}

}  // namespace render_gl
