#pragma once
// The UI pass: canvases in the order given, and in each its images (plain, sliced, tiled, filled,
// sprite shapes) and texts in sibling order, with the colour, tint and canvas-group alpha of each,
// clipped by their masks through the stencil buffer.

#include <vector>

#include "engine/ui/ui_canvas.h"
#include "render_gl/font_atlas.h"
#include "render_gl/shape_batch.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace render_gl {

class UiPass {
  public:
    // Without a font, texts are left out.
    UiPass(ShapeBatch& batch, FontAtlas* font) : batch_(batch), font_(font) {}

    // Over what is drawn already, on the target of the screen's size (with a stencil buffer).
    void Draw(const std::vector<engine::Canvas*>& canvases);

  private:
    void DrawCanvas(const engine::Canvas& canvas, const engine::Matrix4x4& toClip);
    // Leaves the clips the next graphics are not inside and enters theirs.
    void ClipTo(int clip, const engine::Matrix4x4& toClip);
    void PushClip(const engine::Canvas::DrawList::Clip& clip, const engine::Matrix4x4& toClip);
    void PopClip();
    // Draws the whole target through the stencil: ref must match, op changes what passes.
    void StencilScreen(GLint ref, GLenum op);
    // The shape of a graphic, without its colour, for the stencil.
    void AddGraphic(const engine::Graphic& graphic, bool asShape);
    void AddImage(const engine::Image& image, bool asShape);
    void AddText(const engine::Text& text, bool asShape);
    GLuint fontTexture() const { return font_ ? font_->texture() : 0; }

    ShapeBatch& batch_;
    FontAtlas* font_;
    engine::Canvas::DrawList list_;
    // The clips entered, outermost first; the stencil holds their count where all pass.
    std::vector<int> clips_;
    std::vector<int> chain_;
    bool stencilCleared_ = false;
};

}  // namespace render_gl
