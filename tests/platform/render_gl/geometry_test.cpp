// What the backend works out on the processor: the filled part of an image, the pieces of sliced
// and tiled images, the shape a sprite is drawn as, and the normals of uploaded meshes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "render_gl/image_fill.h"
#include "render_gl/image_slices.h"
#include "render_gl/mesh_cache.h"
#include "render_gl/shape_sprites.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using render_gl::FillTriangles;
using render_gl::SpriteShape;

// Halves the absolute cross product of each three points, so the winding does not matter. (0, 0),
// (2, 0), (0, 2) gives |2 * 2 - 0 * 0| / 2 = 2. Overlapping triangles count twice, so a fill that
// covers a region more than once shows as too much area.
float Area(const std::vector<Vector2>& t) {
    float area = 0;
    // Comparing i + 2 with the size keeps an empty list out of the loop; size() - 2 would wrap
    // round, being unsigned.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        area += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                          (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) *
                0.5f;
    return area;
}

// A point is in a triangle when the cross products with its three edges do not have mixed signs,
// whichever way the triangle is wound. A point exactly on an edge gives zero, which counts as
// covered, so the sample points of the cases stay clear of the fill's border.
bool Covers(const std::vector<Vector2>& t, Vector2 p) {
    auto side = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p),
              d3 = side(t[i + 2], t[i], p);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// The sample points are fractions too, from the lower-left corner with y upwards, and may lie
// outside 0..1 to name a point beyond the rectangle.
struct FillCase {
    std::string name;
    Image::FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    // Fractions of the rectangle.
    float area;
    Vector2 inside, outside;
};

TEST(ImageFill, EachMethodAndOriginFillsFromItsStart) {
    using M = Image::FillMethod;
    // The origin is a number whose meaning depends on the method: 0 is the left, the bottom or the
    // bottom-left corner. Clockwise from the bottom leads to the left, so a quarter of Radial360
    // from origin 0 is the lower-left quadrant: (0.25, 0.25) is in it and (0.75, 0.25) is not.
    const std::vector<FillCase> cases = {
        {"horizontal from the left",
         M::Horizontal,
         0,
         0.3f,
         true,
         0.3f,
         {0.2f, 0.5f},
         {0.4f, 0.5f}},
        {"horizontal from the right",
         M::Horizontal,
         1,
         0.3f,
         true,
         0.3f,
         {0.8f, 0.5f},
         {0.6f, 0.5f}},
        {"vertical from the bottom", M::Vertical, 0, 0.5f, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {"vertical from the top", M::Vertical, 1, 0.5f, true, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
        {"radial 90 from bottom-left, clockwise",
         M::Radial90,
         0,
         0.5f,
         true,
         0.5f,
         {0.2f, 0.8f},
         {0.8f, 0.2f}},
        {"radial 90 from bottom-left, counter-clockwise",
         M::Radial90,
         0,
         0.5f,
         false,
         0.5f,
         {0.8f, 0.2f},
         {0.2f, 0.8f}},
        {"radial 90 from top-right, clockwise",
         M::Radial90,
         2,
         0.5f,
         true,
         0.5f,
         {0.8f, 0.2f},
         {0.2f, 0.8f}},
        {"radial 180 from the bottom, clockwise",
         M::Radial180,
         0,
         0.5f,
         true,
         0.5f,
         {0.2f, 0.5f},
         {0.8f, 0.5f}},
        {"radial 180 from the left, clockwise",
         M::Radial180,
         1,
         0.5f,
         true,
         0.5f,
         {0.5f, 0.8f},
         {0.5f, 0.2f}},
        {"radial 360 from the bottom, clockwise",
         M::Radial360,
         0,
         0.25f,
         true,
         0.25f,
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        {"radial 360 from the top, clockwise",
         M::Radial360,
         2,
         0.25f,
         true,
         0.25f,
         {0.75f, 0.75f},
         {0.25f, 0.75f}},
        {"radial 360 from the right, three quarters",
         M::Radial360,
         3,
         0.75f,
         true,
         0.75f,
         {0.25f, 0.75f},
         {0.75f, 0.75f}},
        {"radial 360 whole", M::Radial360, 1, 1.0f, false, 1.0f, {0.9f, 0.9f}, {1.5f, 0.5f}},
        {"nothing at zero", M::Radial360, 0, 0.0f, true, 0.0f, {2, 2}, {0.5f, 0.5f}},
    };
    // A rectangle that is not square and not at the origin.
    const Rect rect(-100, 20, 200, 80);
    for (const FillCase& c : cases) {
        auto t = FillTriangles(rect, c.method, c.origin, c.amount, c.clockwise);
        // Turns fractions into the rectangle's own coordinates: (0.2, 0.5) becomes (-100 + 0.2 *
        // 200, 20 + 0.5 * 80) = (-60, 60).
        auto at = [&](Vector2 f) {
            return Vector2{rect.x + f.x * rect.width, rect.y + f.y * rect.height};
        };
        // The full area is 200 * 80 = 16000, so a fill of 0.3 must come to 4800. The tolerance of
        // one square unit leaves room for float rounding but not for a sliver along a side.
        EXPECT_NEAR(Area(t), c.area * rect.width * rect.height, 1.0f) << c.name;
        // An empty fill has no point inside, so its row's inside point is a filler that is not
        // looked at; its outside point is the rectangle's centre.
        if (c.area > 0) EXPECT_TRUE(Covers(t, at(c.inside))) << c.name;
        EXPECT_FALSE(Covers(t, at(c.outside))) << c.name;
    }
}

TEST(ImageSlices, BordersKeepTheirSizeTheMiddleStretchesOrTilesAndTooWideBordersShrink) {
    // The stretch of the image a piece covers, and the stretch of the sprite it shows. Sprite
    // coordinates start at the sprite's centre, so a width of 40 runs from -20 to 20.
    struct Span {
        float from, to, spriteFrom, spriteTo;
    };
    struct Case {
        std::string name;
        float width;
        // Left and right border of a sprite 40 wide (and 40 high, without top and bottom).
        float left, right;
        bool tiled;
        std::vector<Span> spans;
    };
    // Borders that do not fit shrink in proportion. An image 10 wide with borders 10 and 15 scales
    // them by 10 / 25 to 4 and 6, and the middle, left without width, gives no piece. Borders of
    // 30 and 30 on a sprite 40 wide become 20 each and meet at 0, so the middle stretches a column
    // of no width. Tiling 100 by 40 gives two whole tiles and a half one that shows -20 to 0.
    const std::vector<Case> cases = {
        {"sliced", 100, 10, 15, false, {{0, 10, -20, -10}, {10, 85, -10, 5}, {85, 100, 5, 20}}},
        {"sliced narrower than its borders", 10, 10, 15, false, {{0, 4, -20, -10}, {4, 10, 5, 20}}},
        {"borders wider than the sprite: its middle column stretches",
         100,
         30,
         30,
         false,
         {{0, 20, -20, 0}, {20, 80, 0, 0}, {80, 100, 0, 20}}},
        {"tiled", 100, 0, 0, true, {{0, 40, -20, 20}, {40, 80, -20, 20}, {80, 100, -20, 0}}},
        {"tiled with borders",
         60,
         10,
         10,
         true,
         {{0, 10, -20, -10}, {10, 30, -10, 10}, {30, 50, -10, 10}, {50, 60, 10, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Sprite sprite;
        sprite.size = {40, 40};
        // With no top or bottom border the pieces form one row, so they match the spans one to one
        // from left to right.
        sprite.border = {c.left, 0, c.right, 0};
        const std::vector<render_gl::SpritePiece> pieces =
            render_gl::SlicePieces(Rect(0, 0, c.width, 40), sprite, c.tiled);
        // Asserted, not expected, because the loop below indexes the spans by piece.
        ASSERT_EQ(pieces.size(), c.spans.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            const render_gl::SpritePiece& p = pieces[i];
            EXPECT_NEAR(p.rect.xMin(), c.spans[i].from, 1e-4f);
            EXPECT_NEAR(p.rect.xMax(), c.spans[i].to, 1e-4f);
            EXPECT_NEAR(p.sprite.xMin(), c.spans[i].spriteFrom, 1e-4f);
            EXPECT_NEAR(p.sprite.xMax(), c.spans[i].spriteTo, 1e-4f);
            // The image is as high as the sprite, so in height each piece takes the whole of both,
            // tiled or not.
            EXPECT_EQ(p.rect.y, 0);
            EXPECT_EQ(p.rect.height, 40);
            EXPECT_EQ(p.sprite.y, -20);
            EXPECT_EQ(p.sprite.height, 40);
        }
    }
}

// Tiles of width 1 over 100000 units would need 100000 pieces. The count stops at the limit and
// the tiles grow wider instead, so the row still reaches the far end and still shows whole
// sprites, not a strip cut short.
TEST(ImageSlices, TilesGrowPastTheirLimitAndEveryTileShowsTheWholeSpriteButTheLast) {
    engine::Sprite sprite;
    sprite.size = {1, 1};
    const std::vector<render_gl::SpritePiece> pieces =
        render_gl::SlicePieces(Rect(0, 0, 1e5f, 1), sprite, true);
    ASSERT_EQ(pieces.size(), static_cast<size_t>(render_gl::kMaxTilesPerSide));
    EXPECT_NEAR(pieces.back().rect.xMax(), 1e5f, 1);
    for (const render_gl::SpritePiece& p : pieces)
        EXPECT_NEAR(p.sprite.width, 1, 1e-3f);
}

// The shape follows from the sprite's name alone, as nothing else is set on the sprites here; a
// null sprite is allowed and gives the plain rectangle.
TEST(ShapeSprites, RoundThingsAreCirclesOtherSpritesRoundedBoxesNoSpriteARectangle) {
    auto kind = [](const char* name) {
        engine::Sprite sprite;
        sprite.name = name;
        return render_gl::ShapeFor(&sprite).kind;
    };
    EXPECT_EQ(render_gl::ShapeFor(nullptr).kind, SpriteShape::Kind::Rectangle);
    for (const char* round : {"MoneyIcon", "coin", "EmojiHappy", "LoadingBackground", "RedDot"})
        EXPECT_EQ(kind(round), SpriteShape::Kind::Circle) << round;
    for (const char* boxy : {"Card", "ButtonGreen", "Panel"})
        EXPECT_EQ(kind(boxy), SpriteShape::Kind::RoundedRectangle) << boxy;
}

Vector3 Normal(const render_gl::MeshVertex& v) {
    return {v.nx, v.ny, v.nz};
}
Vector3 Position(const render_gl::MeshVertex& v) {
    return {v.x, v.y, v.z};
}

// These primitives are convex and centred on the origin, so a normal points outwards exactly when
// its dot product with the position is positive.
TEST(MeshVertices, NormalsPointOutAreSmoothOnCurvesAndSharpAtEdges) {
    for (auto type : {engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule,
                      engine::PrimitiveType::Cylinder, engine::PrimitiveType::Cube}) {
        auto mesh = engine::Mesh::CreatePrimitive(type);
        auto vertices = render_gl::BuildMeshVertices(*mesh);
        // One vertex for each triangle index: corners are not shared between triangles, which lets
        // the same point carry a different normal on each side of a sharp edge.
        ASSERT_EQ(vertices.size(), mesh->triangles.size());
        for (const auto& v : vertices)
            EXPECT_GT(Vector3::Dot(Normal(v), Position(v)), 0) << mesh->name;
    }
    // The cube's faces are flat; the cylinder's caps face straight up and down.
    for (const auto& v : render_gl::BuildMeshVertices(*engine::Mesh::CreateCube())) {
        Vector3 n = Normal(v);
        // The absolute parts of a unit normal add up to 1 only along an axis; one averaged over
        // two faces would give about 0.71 + 0.71 = 1.41.
        EXPECT_NEAR(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1.0f, 1e-4f);
    }
    auto cylinder = engine::Mesh::CreateCylinder();
    // Picks the cap vertices: at the top or bottom, with a mostly vertical normal. Side vertices
    // on the rim have level normals and are passed over, while a normal blended from cap and side,
    // about 0.71 upwards, would be picked and fail.
    for (const auto& v : render_gl::BuildMeshVertices(*cylinder))
        if (std::fabs(v.y) > 0.999f && std::fabs(v.ny) > 0.5f)
            EXPECT_NEAR(std::fabs(v.ny), 1, 1e-4f);
    // A sphere's normal is its direction from the centre.
    for (const auto& v : render_gl::BuildMeshVertices(*engine::Mesh::CreateSphere()))
        EXPECT_GT(Vector3::Dot(Normal(v), Position(v).normalized()), 0.98f);
}

TEST(MeshVertices, BadIndicesAreSkippedAndColoursKept) {
    engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.colors = {engine::Color::red(), engine::Color::green(), engine::Color::blue()};
    // The second triangle points past the three vertices and the third starts with a negative
    // index. Both are dropped whole, which leaves the three vertices of the first.
    mesh.triangles = {0, 1, 2, 0, 1, 7, -1, 0, 1};
    // The normal comes from the winding: the edges (0, 1, 0) and (1, 0, 0) have the cross product
    // (0, 0, -1).
    auto vertices = render_gl::BuildMeshVertices(mesh);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_FLOAT_EQ(vertices[1].g, 1);
    // Clockwise seen from -z: the normal faces -z.
    EXPECT_NEAR(vertices[0].nz, -1, 1e-5f);
}

}  // namespace
