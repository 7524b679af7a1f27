#pragma once
// What the 3D pass draws through the shape batch rather than as meshes: line renderers as strips
// facing the camera, particles as round dots, world-space texts as glyphs facing the camera, and
// sprite renderers as shapes in their object's plane.

#include "engine/core/math.h"
#include "render_gl/font_atlas.h"
#include "render_gl/shape_batch.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace render_gl {

// The camera's pose, for what faces it.
struct Viewer {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

void AddLine(ShapeBatch& batch, const engine::LineRenderer& line, const Viewer& viewer);
// budget: the particles that may still be drawn in the frame (negative for no limit), lowered by
// those drawn.
void AddParticles(ShapeBatch& batch, const engine::ParticleSystem& particles, const Viewer& viewer,
                  int& budget);
// The glyph size in world units is characterSize times the font size over ten (a font size of
// 0 stands for 10).
void AddTextMesh(ShapeBatch& batch, FontAtlas& font, const engine::TextMesh& text,
                 const Viewer& viewer);
void AddSprite(ShapeBatch& batch, const engine::SpriteRenderer& sprite);

}  // namespace render_gl
