/*
 * Turns line renderers, particles, text meshes and sprite renderers into triangles in world space
 * and queues them in the caller's batch, without drawing. Lines, particles and texts are built
 * from the viewer's pose, so they have to be queued again when the camera moves; sprites follow
 * only their own transform. Particles and sprites share one helper that lays a rounded shape over
 * four corners.
 */
#include "render_gl/world_shapes.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_text_layout.h"
#include "render_gl/shape_sprites.h"
#include "render_gl/text_glyphs.h"

namespace render_gl {

namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

constexpr float kDefaultTextMeshPoints = 10.0f;
constexpr float kPointsPerCharacterSize = 10.0f;
// A sprite 200 wide therefore covers 2 units before its transform scales it.
constexpr float kSpritePixelsPerUnit = 100.0f;

// A rounded shape over the four corners (bottom-left, top-left, top-right, bottom-right) of a box
// of the half size.
void AddShapeQuad(ShapeBatch& batch, const Vector3 corners[4], Vector2 half, float radius,
                  Color color) {
    // Listed in the same order as the corners, so that each world corner carries its matching
    // place in the box.
    const Vector2 local[4] = {
        {-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    const Vector3 w0[3] = {corners[0], corners[1], corners[2]};
    const Vector2 l0[3] = {local[0], local[1], local[2]};
    const Vector3 w1[3] = {corners[0], corners[2], corners[3]};
    const Vector2 l1[3] = {local[0], local[2], local[3]};
    batch.AddShapeTriangle(w0, l0, half, radius, color);
    batch.AddShapeTriangle(w1, l1, half, radius, color);
}

}  // namespace

// Each segment becomes a flat quad turned towards the viewer, with width and colour blended by the
// distance walked along the line, not by point index. For points at 0, 1 and 4 the middle one has
// t = 0.25, and a width going from 1 to 3 is 1.5 there.
void AddLine(ShapeBatch& batch, const engine::LineRenderer& line, const Viewer& viewer) {
    std::vector<Vector3> points = line.GetPositions();
    if (points.size() < 2) return;
    if (!line.useWorldSpace()) {
        Matrix4x4 toWorld = line.transform()->localToWorldMatrix();
        for (Vector3& p : points)
            p = toWorld.MultiplyPoint3x4(p);
    }
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += Vector3::Distance(points[i - 1], points[i]);
    // A line whose points all coincide has no length; 0 avoids the division.
    auto along = [&](float distance) { return total > 0 ? distance / total : 0.0f; };

    float walked = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        const float length = Vector3::Distance(a, b);
        const float t0 = along(walked), t1 = along(walked + length);
        // Advanced before the skip below, so that later segments keep their place along the line.
        walked += length;
        // Perpendicular both to the segment and to the sight line to its middle. It is zero when
        // the points coincide or the segment points straight at the viewer, and there is then no
        // strip to show.
        const Vector3 side = Vector3::Cross(b - a, viewer.position - (a + b) * 0.5f).normalized();
        if (side == Vector3::zero()) continue;
        // Halved because the strip extends this far to either side.
        const float w0 = engine::Mathf::Lerp(line.startWidth(), line.endWidth(), t0) * 0.5f;
        const float w1 = engine::Mathf::Lerp(line.startWidth(), line.endWidth(), t1) * 0.5f;
        const Color c0 = Color::Lerp(line.startColor(), line.endColor(), t0);
        const Color c1 = Color::Lerp(line.startColor(), line.endColor(), t1);
        const Vector3 first[3] = {a - side * w0, a + side * w0, b + side * w1};
        const Color firstColors[3] = {c0, c0, c1};
        const Vector3 second[3] = {a - side * w0, b + side * w1, b - side * w1};
        const Color secondColors[3] = {c0, c1, c1};
        batch.AddTriangle(first, firstColors);
        batch.AddTriangle(second, secondColors);
    }
}

void AddParticles(ShapeBatch& batch, const engine::ParticleSystem& particles, const Viewer& viewer,
                  int& budget) {
    // Taken from the camera's rotation once, so all dots lie parallel to the view plane instead of
    // turning to the camera one by one.
    const Vector3 right = viewer.rotation * Vector3::right();
    const Vector3 up = viewer.rotation * Vector3::up();
    for (const engine::Particle& p : particles.particles()) {
        // Zero stops the loop, while a negative budget is never lowered and so never runs out.
        // Particles without size or alpha are passed over below before they cost anything.
        if (budget == 0) return;
        const float h = p.size * 0.5f;
        if (h <= 0 || p.color.a <= 0) continue;
        if (budget > 0) --budget;
        const Vector3 corners[4] = {
            p.position - right * h - up * h, p.position - right * h + up * h,
            p.position + right * h + up * h, p.position + right * h - up * h};
        // A radius equal to both halves rounds the square into a disc.
        AddShapeQuad(batch, corners, {h, h}, h, p.color);
    }
}

void AddTextMesh(ShapeBatch& batch, FontAtlas& font, const engine::TextMesh& text,
                 const Viewer& viewer) {
    if (text.text.empty() || text.color.a <= 0) return;
    const float points =
        text.fontSize > 0 ? static_cast<float>(text.fontSize) : kDefaultTextMeshPoints;
    const std::u32string characters = engine::ParseRichText(text.text, false).characters;
    engine::TextLayoutSettings settings;
    settings.fontSize = points;
    settings.wordWrap = false;
    settings.alignment = engine::TextAnchor::MiddleCenter;
    const engine::TextLayout layout = engine::LayoutText(characters, settings);
    // Layout is done in points and shrunk by the matrix: font size 20 with character size 0.5
    // gives a scale of 0.05, so 20 points become 1 world unit.
    const float scale = text.characterSize / kPointsPerCharacterSize;
    const Matrix4x4 toWorld =
        Matrix4x4::TRS(text.transform()->position(), viewer.rotation, {scale, scale, scale});
    AddTextGlyphs(batch, font, characters, layout.characters, points, toWorld, text.color);
}

void AddSprite(ShapeBatch& batch, const engine::SpriteRenderer& renderer) {
    const engine::Sprite* sprite = renderer.sprite().get();
    if (!sprite) return;
    const Color color = renderer.color() * sprite->tint;
    if (color.a <= 0) return;
    const Vector2 size = sprite->size * (1.0f / kSpritePixelsPerUnit);
    // The pivot is a fraction of the size and lands on the object's origin: a width of 2 with
    // pivot 0.5 runs from -1 to 1, with pivot 0 from 0 to 2.
    float x0 = -sprite->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sprite->pivot.y * size.y, y1 = y0 + size.y;
    // Swapping the edges mirrors the quad within the same box, so a flip does not move the sprite.
    if (renderer.flipX()) std::swap(x0, x1);
    if (renderer.flipY()) std::swap(y0, y1);
    const Matrix4x4 toWorld = renderer.transform()->localToWorldMatrix();
    const Vector3 corners[4] = {
        toWorld.MultiplyPoint3x4({x0, y0, 0}), toWorld.MultiplyPoint3x4({x0, y1, 0}),
        toWorld.MultiplyPoint3x4({x1, y1, 0}), toWorld.MultiplyPoint3x4({x1, y0, 0})};
    const SpriteShape shape = ShapeFor(sprite);
    // Half sizes must not be negative, since the corner radius is taken from the smaller one.
    const Vector2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    AddShapeQuad(batch, corners, half, shape.cornerFraction * std::min(half.x, half.y), color);
}

}  // namespace render_gl
