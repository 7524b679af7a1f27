#pragma once
// Triangles gathered over a pass and drawn together: plain colour, signed-distance glyphs from
// the font texture, and rounded shapes cut out with smooth edges (sprites, particles).

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math.h"
#include "render_gl/font_atlas.h"
#include "render_gl/shader_program.h"

namespace render_gl {

class ShapeBatch {
  public:
    ShapeBatch();
    ~ShapeBatch();
    ShapeBatch(const ShapeBatch&) = delete;
    ShapeBatch& operator=(const ShapeBatch&) = delete;

    void AddTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color);
    // With a colour per corner, blended across.
    void AddTriangle(const engine::Vector3 points[3], const engine::Color colors[3]);
    // A triangle of a rounded box: `local` are its points relative to the box's centre, in the
    // units the box's half size and corner radius are given in.
    void AddShapeTriangle(const engine::Vector3 world[3], const engine::Vector2 local[3],
                          engine::Vector2 halfSize, float radius, engine::Color color);
    // A glyph's quad; corners bottom-left, top-left, top-right, bottom-right.
    void AddGlyph(const engine::Vector3 corners[4], const Glyph& glyph, engine::Color color);

    // Draws what was gathered through the matrix (world or screen to clip space) and empties.
    // Pixels whose alpha (colour times coverage) is no more than the cut are left out.
    static constexpr float kAlphaCut = 0.002f;
    void Draw(const engine::Matrix4x4& toClip, GLuint fontTexture, float alphaCut = kAlphaCut);

  private:
    struct Vertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
        float kind;
        float localX, localY;
        float halfX, halfY, radius;
    };
    void Push(engine::Vector3 p, engine::Vector2 uv, engine::Color color, float kind,
              engine::Vector2 local = {}, engine::Vector2 half = {}, float radius = 0);

    std::vector<Vertex> vertices_;
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    size_t capacity_ = 0;
};

}  // namespace render_gl
