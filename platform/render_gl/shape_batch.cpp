/*
 * Collects triangles of three kinds, plain, glyph and rounded shape, and draws them together with
 * one program and one draw call. The Add methods only append vertices in memory; Draw uploads
 * them, draws them in the order added and empties the batch. Each vertex carries its kind, which
 * lets the kinds mix freely without changing state between them. Blending, depth and culling are
 * left as the caller set them, and one font texture serves the whole batch.
 */
#include "render_gl/shape_batch.h"

#include <cstddef>

namespace render_gl {

namespace {

// Floats because the kind travels as a vertex attribute; the fragment shader compares with 0.5 and
// 1.5, halfway between the values.
constexpr float kPlain = 0, kGlyphKind = 1, kShape = 2;

// Kind and shape are flat, the same across a triangle, while the local position is interpolated so
// that each pixel knows its place in the shape.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
layout(location = 4) in vec2 aLocal;
layout(location = 5) in vec3 aShape;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
flat out float vKind;
out vec2 vLocal;
flat out vec3 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vKind = aKind;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// For half size (10, 5) and radius 2, the edge point (10, 0) gives q = (2, -3) and d = 2 + 0 - 2 =
// 0, so coverage is 0.5; the edge fades over about one pixel. In a glyph's rim, where fill is 0,
// the colour turns black at a coverage of up to 0.4.
const char* kFragmentShader = R"(#version 330 core
uniform sampler2D uFont;
uniform float uAlphaCut;
in vec2 vUv;
in vec4 vColor;
flat in float vKind;
in vec2 vLocal;
flat in vec3 vShape;
out vec4 fragColor;
void main() {
    float coverage = 1.0;
    vec3 color = vColor.rgb;
    if (vKind > 1.5) {
        // Distance to a box of half size vShape.xy with corners rounded by vShape.z.
        vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        float w = max(fwidth(d), 1e-5);
        coverage = clamp(0.5 - d / w, 0.0, 1.0);
    } else if (vKind > 0.5) {
        // The glyph with a faint dark rim, so that light text reads on light ground too.
        float d = texture(uFont, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-3);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float rim = smoothstep(0.33 - w, 0.33 + w, d) * 0.4;
        coverage = max(fill, rim);
        color *= fill / max(coverage, 1e-3);
    }
    float alpha = vColor.a * coverage;
    if (alpha <= uAlphaCut) discard;
    fragColor = vec4(color, alpha);
}
)";

}  // namespace

// The attribute numbers must match the layout locations in the vertex shader. The vertex array
// remembers the buffer bound while the pointers are set, so both are bound first.
ShapeBatch::ShapeBatch() : program_("shape batch", kVertexShader, kFragmentShader) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, u));
    attribute(2, 4, offsetof(Vertex, r));
    attribute(3, 1, offsetof(Vertex, kind));
    attribute(4, 2, offsetof(Vertex, localX));
    // Reads three floats in a row from halfX on: both half sizes and the radius.
    attribute(5, 3, offsetof(Vertex, halfX));
    glBindVertexArray(0);
}

ShapeBatch::~ShapeBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void ShapeBatch::Push(engine::Vector3 p, engine::Vector2 uv, engine::Color color, float kind,
                      engine::Vector2 local, engine::Vector2 half, float radius) {
    // The values fill the vertex by position, so their order must follow its fields.
    vertices_.push_back({p.x, p.y, p.z, uv.x, uv.y, color.r, color.g, color.b, color.a, kind,
                         local.x, local.y, half.x, half.y, radius});
}

void ShapeBatch::AddTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                             engine::Color color) {
    Push(a, {}, color, kPlain);
    Push(b, {}, color, kPlain);
    Push(c, {}, color, kPlain);
}

void ShapeBatch::AddTriangle(const engine::Vector3 points[3], const engine::Color colors[3]) {
    for (int i = 0; i < 3; ++i)
        Push(points[i], {}, colors[i], kPlain);
}

// Local corners, half size and radius share one unit, independent of the scale in the world.
void ShapeBatch::AddShapeTriangle(const engine::Vector3 world[3], const engine::Vector2 local[3],
                                  engine::Vector2 halfSize, float radius, engine::Color color) {
    for (int i = 0; i < 3; ++i)
        Push(world[i], {}, color, kShape, local[i], halfSize, radius);
}

void ShapeBatch::AddGlyph(const engine::Vector3 corners[4], const Glyph& glyph,
                          engine::Color color) {
    // Corners are expected going round the glyph, starting at (u0, v0) and going next to (u0, v1);
    // another order would twist the picture.
    const engine::Vector2 uv[4] = {
        {glyph.u0, glyph.v0}, {glyph.u0, glyph.v1}, {glyph.u1, glyph.v1}, {glyph.u1, glyph.v0}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3})
        Push(corners[i], uv[i], color, kGlyphKind);
}

void ShapeBatch::Draw(const engine::Matrix4x4& toClip, GLuint fontTexture, float alphaCut) {
    if (vertices_.empty() || !program_.valid()) {
        // Emptied even when the program is invalid, or the vertices would pile up frame after
        // frame.
        vertices_.clear();
        return;
    }
    program_.Use();
    program_.Set("uToClip", toClip);
    // The number of the texture unit, matching GL_TEXTURE0 below, not the texture's name.
    program_.Set("uFont", 0);
    program_.Set("uAlphaCut", alphaCut);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The store grows to twice the need: 1000 bytes with a capacity of 800 make it 2000, and it
    // does not shrink again.
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // A fresh store each time, so that the draw before need not finish first.
    if (bytes > capacity_) capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace render_gl
