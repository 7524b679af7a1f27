#pragma once
// The text face (DejaVu Sans Mono Bold) as signed-distance glyphs packed into one texture, made
// on first use of each character, so that text stays sharp at every size.

#include <epoxy/gl.h>
#include <stb_truetype.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace render_gl {

// A glyph's box, in ems from the pen on the baseline (y up), and its place in the texture.
struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Spaces and the like draw nothing.
    bool blank = true;
};

class FontAtlas {
  public:
    // DejaVu Sans Mono Bold, else DejaVu Sans Mono. Null, logged, when no font can be read. Needs
    // the OpenGL context.
    static std::unique_ptr<FontAtlas> Load();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The glyph of the character (the font's missing-glyph box when it has none); null once the
    // texture is full.
    const Glyph* Find(char32_t character);

    // In ems: the advance of every character, the height above and below the baseline.
    float advance() const { return advance_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    GLuint texture() const { return texture_; }

  private:
    FontAtlas() = default;
    const Glyph* Bake(char32_t character);

    std::string data_;
    stbtt_fontinfo info_{};
    float scale_ = 1.0f;
    float advance_ = 0.6f, ascent_ = 0.8f, descent_ = -0.2f;
    GLuint texture_ = 0;
    int cursorX_ = 1, cursorY_ = 1, rowHeight_ = 0;
    bool full_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace render_gl
