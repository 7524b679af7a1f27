#pragma once
// One frame of what the headless model holds: a sky, then the camera stack of the main camera
// (its view of the scene, the overlay cameras' canvases over it) and every canvas. Draws into
// whatever framebuffer is bound, over the screen's size.

#include <memory>

#include "render_gl/font_atlas.h"
#include "render_gl/mesh_cache.h"
#include "render_gl/scene_pass.h"
#include "render_gl/shape_batch.h"
#include "render_gl/ui_pass.h"

namespace render_gl {

class FrameRenderer {
  public:
    // Needs the OpenGL context, current.
    FrameRenderer();

    void Draw();

    const MeshCache& meshes() const { return meshes_; }

  private:
    void DrawSky();

    MeshCache meshes_;
    ShapeBatch batch_;
    std::unique_ptr<FontAtlas> font_;
    ScenePass scene_;
    UiPass ui_;
};

}  // namespace render_gl
