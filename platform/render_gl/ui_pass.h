#pragma once
// The UI pass: every visible canvas in draw order, and in each its images (plain, filled, sprite
// shapes) and texts in sibling order, with the colour, tint and canvas-group alpha of each.

#include "render_gl/font_atlas.h"
#include "render_gl/shape_batch.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace render_gl {

class UiPass {
  public:
    // Without a font, texts are left out.
    UiPass(ShapeBatch& batch, FontAtlas* font) : batch_(batch), font_(font) {}

    // Over what is drawn already, on the target of the screen's size.
    void Draw();

  private:
    void AddImage(const engine::Image& image);
    void AddText(const engine::Text& text);

    ShapeBatch& batch_;
    FontAtlas* font_;
};

}  // namespace render_gl
