// Scene-object, colour, mesh-colour, camera, rectangle and renderer helpers, and the
// repositioner.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/camera_extensions.h"
#include "core/color_extensions.h"
#include "core/color_hsv.h"
#include "core/component_extensions.h"
#include "core/fastlane_repositioner.h"
#include "core/irepositionable.h"
#include "core/rect_extensions.h"
#include "core/renderer_extensions.h"
#include "core/scene_object_extensions.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "support/world_fixture.h"

namespace {

namespace SO = Lumoworks::SceneObjectExtensions;
namespace CE = Lumoworks::CameraExtensions;
using engine::Bounds;
using engine::Camera;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Lumoworks::Utilities::ColorHSV;

// Compares each axis on its own, so a failure names the axis that is off. Tests with longer camera
// calculations pass a wider tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Supplies boxes and cameras built the same way for the tests that need a live world.
class ToolboxTest : public testsupport::WorldTest {
  protected:
    // An object drawing a cube of the given size at the given local position.
    MeshRenderer* MakeBox(const std::string& name, Vector3 position, Vector3 size,
                          engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        // Position and size are local, so under a parent they are multiplied by the parent's
        // scale.
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalScale(size);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateCube());
        return object->AddComponent<MeshRenderer>();
    }
    Camera* MakeCamera(Vector3 position = Vector3::zero(),
                       Quaternion rotation = Quaternion::identity()) {
        // The camera gets no MainCamera tag, which matters to the test that relies on there being
        // no main camera at first.
        GameObject* object = GameObject::Create("camera");
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
        return object->AddComponent<Camera>();
    }
};

// ---- scene objects ----

struct Plain : engine::Component {
    // This type has no CopySerializedFields, so a copy keeps this starting value.
    int value = 1;
};

// Opts in to copying by offering a static CopySerializedFields. A field left out of that function
// keeps its default in the copy.
struct Tuned : engine::Component {
    int speed = 1;           // serialised
    std::string label = "";  // serialised
    int cache = 0;           // not serialised
    static void CopySerializedFields(const Tuned& from, Tuned& to) {
        to.speed = from.speed;
        to.label = from.label;
    }
};

TEST_F(ToolboxTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* object = GameObject::Create("object");
    Plain* added = SO::GetOrAddComponent<Plain>(object);
    ASSERT_NE(added, nullptr);
    // The second call must find the first component; the count below would be 2 if it had added
    // another.
    EXPECT_EQ(SO::GetOrAddComponent<Plain>(object), added);
    EXPECT_EQ(object->GetComponents<Plain>().size(), 1u);
    EXPECT_EQ(SO::GetOrAddComponent<Plain>(nullptr), nullptr);
}

TEST_F(ToolboxTest, CopyComponentCopiesTheSerialisedFieldsOfTypesThatOptIn) {
    GameObject* source = GameObject::Create("source");
    GameObject* destination = GameObject::Create("destination");
    Tuned* original = source->AddComponent<Tuned>();
    original->speed = 7;
    original->label = "fast";
    original->cache = 99;
    Tuned* copy = SO::CopyComponent(destination, original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), destination);
    EXPECT_EQ(copy->speed, 7);
    EXPECT_EQ(copy->label, "fast");
    // The source held 99, but the copy is a new component and this field is not carried over.
    EXPECT_EQ(copy->cache, 0);

    Plain* plain = source->AddComponent<Plain>();
    plain->value = 5;
    // The cast makes the source pointer const, showing that copying needs no write access to it.
    // The copy is still made and returned, though its value stays 1 and not 5.
    Plain* plainCopy = SO::CopyComponent(destination, static_cast<const Plain*>(plain));
    ASSERT_NE(plainCopy, nullptr);
    EXPECT_EQ(plainCopy->value, 1);
    EXPECT_EQ(SO::CopyComponent(nullptr, original), nullptr);
}

TEST_F(ToolboxTest, BoundsUniteTheRenderersOfTheObjectAndItsChildren) {
    GameObject* empty = GameObject::Create("empty");
    // Moved away from the origin to show that without renderers the result is an empty box at
    // zero, not one at the object's position.
    empty->transform()->SetPosition({5, 5, 5});
    ExpectNear(SO::GetBounds(empty).center, Vector3::zero());
    ExpectNear(SO::GetBounds(empty).size(), Vector3::zero());

    // A cube of size 2 around x 10 covers 9 to 11, which gives the lower x limit of both results.
    MeshRenderer* root = MakeBox("root", {10, 0, 0}, {2, 2, 2});
    MeshRenderer* child = MakeBox("child", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, root->transform());
    // Local y 4 under a scale of 2 is 8, with size 2, so it reaches from 7 to 9. This sets the
    // upper y limit of the full bounds.
    MeshRenderer* hidden = MakeBox("hidden", {0, 4, 0}, {1, 1, 1}, root->transform());
    hidden->SetEnabled(false);
    // Local y -9 would put it at -18 and pull the lower limit to -19. An inactive object counts in
    // neither result, while a disabled renderer is left out of the visible bounds alone.
    MeshRenderer* inactive = MakeBox("inactive", {0, -9, 0}, {1, 1, 1}, root->transform());
    inactive->gameObject()->SetActive(false);

    // The child sits at x 12 with size 1 (the parent's scale applies), the hidden one at y 8.
    Bounds all = SO::GetBounds(root->gameObject());
    ExpectNear(all.min(), {9, -1, -1});
    ExpectNear(all.max(), {12.5f, 9, 1});
    Bounds visible = SO::GetVisibleBounds(root->gameObject());
    ExpectNear(visible.min(), {9, -1, -1});
    // Without the hidden box the top falls from 9 to 1, the top of the root. The child still sets
    // x: centre 12 plus half of size 1.
    ExpectNear(visible.max(), {12.5f, 1, 1});
    ExpectNear(SO::GetBounds(child->gameObject()).center, {12, 0, 0});
}

TEST_F(ToolboxTest, ScaleToBoundsUsesTheTightestAxis) {
    MeshRenderer* box = MakeBox("box", Vector3::zero(), {2, 1, 4});
    // The scale is multiplied, not replaced: (2, 1, 4) times 0.25 gives (0.5, 0.25, 1), so the
    // proportions are kept.
    SO::ScaleToBounds(box->gameObject(), Bounds(Vector3::zero(), {1, 1, 1}));
    // Ratios 0.5, 1 and 0.25: the smallest wins, applied to every axis.
    ExpectNear(box->transform()->localScale(), {0.5f, 0.25f, 1});

    // A flat plane has no height: that axis is left out.
    GameObject* plane = GameObject::Create("plane");
    plane->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePlane());
    plane->AddComponent<MeshRenderer>();
    // The height would give 0 / 0, which is why it must be skipped. Of the other two axes x is
    // tighter, with 5 / 10 = 0.5.
    SO::ScaleToBounds(plane, Bounds(Vector3::zero(), {5, 0, 20}));
    ExpectNear(plane->transform()->localScale(), {0.5f, 0.5f, 0.5f});

    // Nothing to measure: the scale stays.
    GameObject* bare = GameObject::Create("bare");
    SO::ScaleToBounds(bare, Bounds(Vector3::zero(), {5, 5, 5}));
    ExpectNear(bare->transform()->localScale(), Vector3::one());
}

// ---- colours ----

TEST(ColorExtensions, AlphaAndColourReplacement) {
    namespace CX = Lumoworks::ColorExtensions;
    EXPECT_EQ(CX::ChangeAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    // The colour comes from the second argument but the alpha of the first is kept, so 0.4 stays
    // and the 1 is ignored.
    EXPECT_EQ(CX::ChangeColor(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(1, 0, 0, 1)),
              Color(1, 0, 0, 0.4f));
}

TEST(ColorExtensions, HsvComponentsReplacedAlphaKept) {
    namespace CX = Lumoworks::ColorExtensions;
    Color red(1, 0, 0, 0.25f);
    // Hue runs from 0 to 1 around the colour circle, so a third of the way from red is green.
    EXPECT_EQ(CX::H(red, 1.0f / 3), Color(0, 1, 0, 0.25f));
    // Without saturation the hue no longer shows, and the full value of red leaves white.
    EXPECT_EQ(CX::S(red, 0), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(CX::V(red, 0.5f), Color(0.5f, 0, 0, 0.25f));
    // A mixed colour tests the whole conversion. Its largest part is 0.6 and its smallest 0.2, so
    // its saturation is 0.4 / 0.6, about 0.667. After the change to 0.5, hue and value must return
    // within rounding error.
    ColorHSV changed(CX::S(Color(0.2f, 0.4f, 0.6f, 1), 0.5f));
    ColorHSV original(Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_NEAR(changed.h, original.h, 1e-5f);
    EXPECT_NEAR(changed.s, 0.5f, 1e-5f);
    EXPECT_NEAR(changed.v, original.v, 1e-5f);
}

// ---- mesh colours ----

TEST_F(ToolboxTest, ChangeMeshColorPaintsEveryVertexOfTheObjectsOwnMesh) {
    namespace CM = Lumoworks::ComponentExtensions;
    namespace MF = Lumoworks::MeshFilterExtensions;
    MeshRenderer* painted = MakeBox("painted", Vector3::zero(), Vector3::one());
    MeshRenderer* other = MakeBox("other", Vector3::zero(), Vector3::one());
    // Both filters are given the same mesh, so that painting one would show on the other if no
    // separate copy were made.
    auto shared = Mesh::CreateCube();
    painted->GetComponent<MeshFilter>()->SetSharedMesh(shared);
    other->GetComponent<MeshFilter>()->SetSharedMesh(shared);
    auto* filter = painted->GetComponent<MeshFilter>();
    // The mesh has no vertex colours yet, and that reads as white.
    EXPECT_EQ(MF::GetMeshColor(filter), Color::white());

    CM::ChangeMeshColor(painted, Color::red());
    // Fetched after painting, because the filter now holds a different mesh from the shared one.
    const auto& colors = filter->sharedMesh()->colors;
    ASSERT_EQ(colors.size(), filter->sharedMesh()->vertices.size());
    for (Color c : colors)
        EXPECT_EQ(c, Color::red());
    EXPECT_EQ(MF::GetMeshColor(filter), Color::red());
    // The mesh that both objects started with must stay unpainted, and so the other object still
    // reads as white.
    EXPECT_TRUE(shared->colors.empty());
    EXPECT_EQ(MF::GetMeshColor(other->GetComponent<MeshFilter>()), Color::white());

    CM::ChangeMeshColor(painted, Color32(0, 0, 255, 255));
    EXPECT_EQ(MF::GetMeshColor(filter), Color::blue());
    CM::ChangeMeshColor(painted, 0x00FF0080u);
    // The number is read as red, green, blue and alpha from the highest byte down: 00, FF, 00 and
    // 80. Hex 80 is 128, hence an alpha of 128 / 255.
    EXPECT_EQ(MF::GetMeshColor(filter), Color(0, 1, 0, 128 / 255.0f));

    // Nothing to paint: no filter, or a filter without a mesh.
    GameObject* bare = GameObject::Create("bare");
    // A Transform is passed to show that any component will do as the starting point; here its
    // object has no filter, so nothing happens.
    CM::ChangeMeshColor(bare->transform(), Color::red());
    auto* emptyFilter = bare->AddComponent<MeshFilter>();
    CM::ChangeMeshColor(emptyFilter, Color::red());
    // Painting must not create a mesh where there was none.
    EXPECT_EQ(emptyFilter->sharedMesh(), nullptr);
    EXPECT_EQ(MF::GetMeshColor(emptyFilter), Color::white());
    EXPECT_EQ(MF::GetMeshColor(nullptr), Color::white());
}

// ---- cameras ----

TEST_F(ToolboxTest, CanSeePointsAndTransforms) {
    Camera* camera = MakeCamera();
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 3});
    EXPECT_TRUE(CE::CanSee(camera, target->transform()));
    EXPECT_TRUE(CE::CanSee(camera, Vector3(0, 0, 3)));
    // The camera looks along positive z, so the same distance on the negative side lies behind it.
    EXPECT_FALSE(CE::CanSee(camera, Vector3(0, 0, -3)));
    EXPECT_FALSE(CE::CanSee(nullptr, Vector3(0, 0, 3)));
}

TEST_F(ToolboxTest, ViewportAnglesAndPlanePoints) {
    // Sets a width twice the height. The angle to the top edge is 30 degrees, and the side angle
    // follows from the tangent: atan(2 * tan 30), about 49.1 degrees, not 60.
    engine::Screen::SetResolution(2000, 1000, 300);
    Camera* camera = MakeCamera({1, 2, 3}, Quaternion::Euler(10, 40, 0));
    Vector2 center = CE::ViewportPointToAngle(camera, {0.5f, 0.5f});
    EXPECT_NEAR(center.x, 0, 1e-6f);
    EXPECT_NEAR(center.y, 0, 1e-6f);
    Vector2 corner = CE::ViewportPointToAngle(camera, {1, 1});
    EXPECT_NEAR(corner.y, 30 * engine::Mathf::Deg2Rad, 1e-5f);
    EXPECT_NEAR(corner.x, std::atan(2 * std::tan(30 * engine::Mathf::Deg2Rad)), 1e-5f);

    // The camera is moved and tilted on purpose, so a mistake in applying its position or rotation
    // would show. The engine's own conversion gives the expected points.
    for (Vector2 v : {Vector2(0.5f, 0.5f), Vector2(0, 1), Vector2(0.3f, 0.8f)})
        ExpectNear(CE::ViewportToWorldPlanePoint(camera, 12, v),
                   camera->ViewportToWorldPoint({v.x, v.y, 12}), 1e-3f);
    // Depth is measured along the view direction. A corner point on the plane at 12 is farther
    // than 12 from the camera in a straight line, so a plain distance would fail here.
    EXPECT_NEAR(CE::CameraToPointDepth(camera, CE::ViewportToWorldPlanePoint(camera, 12, {0, 1})),
                12, 1e-3f);
}

TEST_F(ToolboxTest, ScreenToWorldPlanePointGoesThroughTheMainCamera) {
    engine::Screen::SetResolution(1000, 500, 300);
    Camera* camera = MakeCamera({0, 0, -5});
    // No camera is tagged as the main one yet, and the result falls back to zero even though a
    // camera was passed in.
    EXPECT_EQ(CE::ScreenToWorldPlanePoint(camera, 10, {500, 250, 0}), Vector3::zero());
    GameObject* mainObject = GameObject::Create("main");
    mainObject->SetTag("MainCamera");
    mainObject->AddComponent<Camera>();
    // The pixel (500, 250) is the middle of a 1000 by 500 screen. The point lies 10 in front of
    // the given camera at z -5, so at z 5; measured from the main camera at the origin it would be
    // at 10.
    ExpectNear(CE::ScreenToWorldPlanePoint(camera, 10, {500, 250, 0}), {0, 0, 5});
    // Pixel (250, 500) is a quarter of the way across and at the top edge, so viewport (0.25, 1).
    ExpectNear(CE::ScreenToWorldPlanePoint(camera, 10, {250, 500, 0}),
               camera->ViewportToWorldPoint({0.25f, 1, 10}), 1e-3f);
}

TEST(CameraExtensions, AngleProportion) {
    EXPECT_NEAR(CE::AngleProportion(45, 1), 45, 1e-4f);
    // It is the tangent that is scaled, not the angle: half of tan 45 is 0.5, which gives about
    // 26.6 degrees and not 22.5.
    EXPECT_NEAR(CE::AngleProportion(45, 0.5f), std::atan(0.5f) * engine::Mathf::Rad2Deg, 1e-4f);
    // A negative angle keeps its sign: about -49.1 degrees.
    EXPECT_NEAR(CE::AngleProportion(-30, 2),
                -std::atan(2 * std::tan(30 * engine::Mathf::Deg2Rad)) * engine::Mathf::Rad2Deg,
                1e-4f);
}

// ---- rectangles ----

struct RectCase {
    // Becomes part of the test name, so it must be unique and hold no spaces or punctuation that
    // GoogleTest refuses.
    const char* name;
    // The numbers are x, y, width and height, with x and y taken as the centre by the function
    // under test.
    engine::Rect a, b;
    bool collides;
};

class RectCollisionTest : public ::testing::TestWithParam<RectCase> {};

// Both orders are tried, because the answer must not depend on which rectangle comes first.
TEST_P(RectCollisionTest, CentredRectangles) {
    EXPECT_EQ(Lumoworks::RectExtensions::CollidesWith(GetParam().a, GetParam().b),
              GetParam().collides);
    EXPECT_EQ(Lumoworks::RectExtensions::CollidesWith(GetParam().b, GetParam().a),
              GetParam().collides);
}

// TouchingSides compares [-1, 1] with [1, 3] in x, and the shared edge counts as a hit. ApartInY
// compares [-1, 1] with [-4.95, -1.05], a gap of 0.05, while the x ranges match fully; one
// separated axis is enough for a miss. Read from their corners, the rectangles of the last case
// would cover [0, 4] and [3.5, 5.5] and wrongly meet.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectCollisionTest,
    ::testing::Values(RectCase{"Overlapping", {0, 0, 2, 2}, {1.5f, 1.5f, 2, 2}, true},
                      RectCase{"TouchingSides", {0, 0, 2, 2}, {2, 0, 2, 2}, true},
                      RectCase{"ApartInX", {0, 0, 2, 2}, {2.1f, 0, 2, 2}, false},
                      RectCase{"ApartInY", {0, 0, 2, 2}, {0, -3, 2, 3.9f}, false},
                      RectCase{"Inside", {0, 0, 10, 10}, {1, 1, 1, 1}, true},
                      // Centred, not cornered: [-2, 2] and [2.5, 4.5] stay apart.
                      RectCase{"CentredNotCornered", {0, 0, 4, 1}, {3.5f, 0, 2, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- renderer visibility ----

TEST_F(ToolboxTest, RendererVisibleWhenItsBoundsMeetTheFrustum) {
    namespace RE = Lumoworks::Utilities::RendererExtensions;
    // A square screen makes the side angle equal to the 30 degrees above the view line, so at z 10
    // the view reaches about 5.77 to each side.
    engine::Screen::SetResolution(1000, 1000, 300);
    Camera* camera = MakeCamera();
    MeshRenderer* box = MakeBox("box", {0, 0, 10}, Vector3::one());
    EXPECT_TRUE(RE::IsVisibleFrom(box, camera));
    box->transform()->SetPosition({0, 0, -10});
    EXPECT_FALSE(RE::IsVisibleFrom(box, camera));
    // Beside the view, until it grows across its edge.
    box->transform()->SetPosition({8, 0, 10});
    // The box covers x 7.5 to 8.5, outside the view even at its far face.
    EXPECT_FALSE(RE::IsVisibleFrom(box, camera));
    // Now it covers x 5 to 11. Its centre is still outside, but the part between 5 and 5.77 is in
    // view, so the bounds must be tested and not the centre.
    box->transform()->SetLocalScale({6, 1, 1});
    EXPECT_TRUE(RE::IsVisibleFrom(box, camera));
    EXPECT_FALSE(RE::IsVisibleFrom(nullptr, camera));
    EXPECT_FALSE(RE::IsVisibleFrom(box, nullptr));
}

// ---- repositioner ----

struct Repositioned : engine::Component, Lumoworks::IRepositionable {
    // Counts the calls, so the test would also notice an object that was reached twice.
    int count = 0;
    void Reposition() override { ++count; }
};

TEST_F(ToolboxTest, RepositionForSSReachesActiveRepositionables) {
    auto* active = GameObject::Create("active")->AddComponent<Repositioned>();
    auto* inactive = GameObject::Create("inactive")->AddComponent<Repositioned>();
    // Switched off after the component was added, so it exists in the world and is left out for
    // being inactive.
    inactive->gameObject()->SetActive(false);
    // A component without the interface is there to show that the search passes over it.
    GameObject::Create("other")->AddComponent<Plain>();
    Lumoworks::Utilities::FastlaneRepositioner::RepositionForSS();
    EXPECT_EQ(active->count, 1);
    EXPECT_EQ(inactive->count, 0);
}

}  // namespace
