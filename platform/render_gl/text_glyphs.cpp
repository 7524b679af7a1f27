/*
 * Queues one glyph quad per visible character in the batch, centred in its layout cell and carried
 * to the world by the matrix; the caller draws the batch.
 */
#include "render_gl/text_glyphs.h"

#include <algorithm>

#include "engine/ui/ui_text_layout.h"

namespace render_gl {

void AddTextGlyphs(ShapeBatch& batch, FontAtlas& font, const std::u32string& characters,
                   const std::vector<engine::Rect>& cells, float fontSize,
                   const engine::Matrix4x4& toWorld, engine::Color color) {
    // The advance divides below, so a face without one must leave here.
    if (color.a <= 0.0f || font.advance() <= 0.0f) return;
    // The em that makes the face's advance the layout's, no larger than the font size.
    const float em = std::min(fontSize, fontSize * engine::kTextAdvance / font.advance());
    // With ascent 0.8, descent -0.2 and an em of 20 this is 6: the baseline sits 6 below the
    // cell's centre, which centres the line's height rather than each glyph's own box.
    const float middle = (font.ascent() + font.descent()) * 0.5f * em;
    const size_t count = std::min(characters.size(), cells.size());
    for (size_t i = 0; i < count; ++i) {
        const engine::Rect& cell = cells[i];
        if (cell.width <= 0.0f) continue;
        const Glyph* glyph = font.Find(characters[i]);
        if (!glyph || glyph->blank) continue;
        const float penX = cell.x + (cell.width - font.advance() * em) * 0.5f;
        const float baseline = cell.y + cell.height * 0.5f - middle;
        const float x0 = penX + glyph->x0 * em, x1 = penX + glyph->x1 * em;
        const float y0 = baseline + glyph->y0 * em, y1 = baseline + glyph->y1 * em;
        const engine::Vector3 corners[4] = {
            toWorld.MultiplyPoint3x4({x0, y0, 0}), toWorld.MultiplyPoint3x4({x0, y1, 0}),
            toWorld.MultiplyPoint3x4({x1, y1, 0}), toWorld.MultiplyPoint3x4({x1, y0, 0})};
        batch.AddGlyph(corners, *glyph, color);
    }
}

}  // namespace render_gl
