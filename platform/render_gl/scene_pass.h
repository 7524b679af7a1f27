#pragma once
// The 3D pass: a camera's view of every active mesh renderer and skinned mesh renderer (lit by
// one directional light and ambient light, with each material's "_Color", "_Saturation" and
// "_EmissionColor"; opaque first, then see-through ones far to near), then line renderers,
// particles, world-space texts and sprite renderers.

#include "engine/core/math.h"
#include "render_gl/font_atlas.h"
#include "render_gl/mesh_cache.h"
#include "render_gl/shader_program.h"
#include "render_gl/shape_batch.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace render_gl {

// How a material draws: "_Saturation" defaults to 1 (full colour), a missing "_EmissionColor" adds
// nothing.
struct SurfaceLook {
    engine::Color color = engine::Color::white();
    float saturation = 1.0f;
    engine::Vector3 emission;
};
SurfaceLook LookOf(const engine::Material* material);

class ScenePass {
  public:
    // Without a font, world-space texts are left out.
    ScenePass(MeshCache& meshes, ShapeBatch& batch, FontAtlas* font);

    // Clears the depth and draws over the colour already there.
    void Draw(const engine::Camera& camera);

    // Travelling direction of the light, in world space.
    static constexpr engine::Vector3 kLightDirection{0.3f, -1.0f, 0.5f};

  private:
    MeshCache& meshes_;
    ShapeBatch& batch_;
    FontAtlas* font_;
    ShaderProgram lit_;
};

}  // namespace render_gl
