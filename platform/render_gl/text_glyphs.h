#pragma once
// Glyphs placed in the cells of the headless text layout, so that what is drawn is what hit tests
// see: each character is drawn centred in its cell, scaled so that the face's advance fills the
// layout's fixed advance.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "render_gl/font_atlas.h"
#include "render_gl/shape_batch.h"

namespace render_gl {

// `cells` are the layout's boxes, one per character, in the space the matrix maps to the world.
void AddTextGlyphs(ShapeBatch& batch, FontAtlas& font, const std::u32string& characters,
                   const std::vector<engine::Rect>& cells, float fontSize,
                   const engine::Matrix4x4& toWorld, engine::Color color);

}  // namespace render_gl
