/*
 * Checks the transform helpers against small object trees built afresh in each test: world
 * setters, poses, child lists, centring, layers, visibility, template detection and proximity
 * search. Two helpers in the fixture build the trees, and the nested one makes world and local
 * values differ, so a helper that mixes the two spaces fails. Several tests also pass null, which
 * has to give a neutral result or do nothing. The template tests depend on global state as well:
 * loaded scenes, the platform and the playing flag.
 */
#include "core/transform_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_object_extensions.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace {

namespace TE = Lumoworks::TransformExtensions;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Positions pass through a turned and scaled parent, so they are compared with a tolerance and not
// for equality.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformExtensionsTest : public testsupport::WorldTest {
  protected:
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    // A child under a moved, turned and scaled parent, so that world and local differ.
    Transform* MakeNested() {
        // The child's local (1, 1, 1) is doubled, turned and then moved by 5 on each axis; its
        // world y, for example, is 5 + 2 * 1 = 7. The quarter turn swaps the x and z axes between
        // world and parent.
        Transform* parent = Make("parent");
        parent->SetPosition({5, 5, 5});
        parent->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        Transform* child = Make("child", parent);
        child->SetLocalPosition({1, 1, 1});
        return child;
    }
};

// The steps build on each other: each expectation holds the components left by the calls before
// it, so both the written and the untouched ones are checked. Reordering the calls changes the
// expected values.
TEST_F(TransformExtensionsTest, SettersReplaceWorldComponents) {
    Transform* t = MakeNested();
    Vector3 start = t->position();
    // World x runs along the parent's local z, so writing the local x instead would move the child
    // along the wrong axis.
    TE::SetX(t, 1);
    ExpectNear(t->position(), {1, start.y, start.z});
    TE::SetY(t, 2);
    TE::SetZ(t, 3);
    ExpectNear(t->position(), {1, 2, 3});
    TE::SetXY(t, 4, 5);
    ExpectNear(t->position(), {4, 5, 3});
    TE::SetXY(t, engine::Vector2(6, 7));
    ExpectNear(t->position(), {6, 7, 3});
    TE::SetXZ(t, 8, 9);
    ExpectNear(t->position(), {8, 7, 9});
    // The vector's x and y become x and z.
    TE::SetXZ(t, engine::Vector2(-1, -2));
    ExpectNear(t->position(), {-1, 7, -2});
    TE::AddToPosition(t, {1, 1, 1});
    ExpectNear(t->position(), {0, 8, -1});

    // A missing transform is left alone.
    TE::SetX(nullptr, 1);
    // Nothing can be asserted here; the calls pass by returning without touching the null pointer.
    TE::AddToPosition(nullptr, {1, 1, 1});
}

TEST_F(TransformExtensionsTest, PosesAndReset) {
    Transform* t = MakeNested();
    t->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    t->SetLocalScale({3, 3, 3});
    // The world rotation adds the parent's 90 degrees to the child's own 90, giving 180, while the
    // local pose below keeps the 90.
    Lumoworks::Pose world = TE::Pose(t);
    ExpectNear(world.position, t->position());
    EXPECT_EQ(world.rotation, Quaternion::Euler(0, 180, 0));
    Lumoworks::Pose local = TE::LocalPose(t);
    ExpectNear(local.position, {1, 1, 1});
    EXPECT_EQ(local.rotation, Quaternion::Euler(0, 90, 0));

    // The position is reset in world space, rotation and scale in local space. The child ends up
    // at the world origin although its parent is at (5, 5, 5), but it still takes on the parent's
    // turn and scale.
    TE::ResetTransformation(t);
    ExpectNear(t->position(), Vector3::zero());
    EXPECT_EQ(t->localRotation(), Quaternion::identity());
    ExpectNear(t->localScale(), Vector3::one());
}

// The child list holds direct children in sibling order, so D is missing from A's list. A long
// name begins with a slash and joins the names from the root down; null gives an empty string.
TEST_F(TransformExtensionsTest, ChildrenAndLongNames) {
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    Transform* c = Make("C", a);
    Transform* d = Make("D", b);
    EXPECT_EQ(TE::GetChildren(a), (std::vector<Transform*>{b, c}));
    EXPECT_TRUE(TE::GetChildren(d).empty());
    EXPECT_EQ(TE::GetLongName(a), "/A");
    EXPECT_EQ(TE::GetLongName(b), "/A/B");
    EXPECT_EQ(TE::GetLongName(d), "/A/B/D");
    EXPECT_EQ(TE::GetLongName(nullptr), "");
}

TEST_F(TransformExtensionsTest, CenterOnChildrenMovesTheParentButNotTheChildren) {
    Transform* parent = Make("parent");
    // The turn and the uneven scale make the children's local positions differ from their world
    // ones, so moving the parent while keeping the children in place needs a proper conversion.
    parent->SetRotation(Quaternion::Euler(0, 30, 0));
    parent->SetLocalScale({2, 1, 1});
    Transform* first = Make("first", parent);
    Transform* second = Make("second", parent);
    first->SetPosition({2, 0, 0});
    second->SetPosition({4, 2, -6});

    // The parent goes to the mean of its children's world positions: ((2 + 4) / 2, (0 + 2) / 2, (0
    // - 6) / 2) = (3, 1, -3).
    TE::CenterOnChildren(parent);
    ExpectNear(parent->position(), {3, 1, -3});
    ExpectNear(first->position(), {2, 0, 0});
    ExpectNear(second->position(), {4, 2, -6});
    // The children also keep their parent and their order, in case they are detached during the
    // move.
    EXPECT_EQ(TE::GetChildren(parent), (std::vector<Transform*>{first, second}));

    // Without children there is no mean to take, and the parent stays where it is.
    Transform* lonely = Make("lonely");
    lonely->SetPosition({1, 2, 3});
    TE::CenterOnChildren(lonely);
    ExpectNear(lonely->position(), {1, 2, 3});
}

// The tree is two levels deep and has a second branch, so setting the layer on direct children
// alone would fail. The object outside the tree keeps layer 0.
TEST_F(TransformExtensionsTest, SetLayerReachesEveryDescendant) {
    Transform* root = Make("root");
    Transform* child = Make("child", root);
    Transform* grandchild = Make("grandchild", child);
    Transform* sibling = Make("sibling", root);
    Transform* outside = Make("outside");
    TE::SetLayer(root, 5);
    for (Transform* t : {root, child, grandchild, sibling})
        EXPECT_EQ(t->gameObject()->layer(), 5);
    EXPECT_EQ(outside->gameObject()->layer(), 0);
}

TEST_F(TransformExtensionsTest, VisibleToCameraNeedsBoth) {
    // The camera stays at the origin and looks along +z, so the two objects differ in the sign of
    // their depth and nothing else.
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    Transform* inFront = Make("inFront");
    inFront->SetPosition({0, 0, 5});
    Transform* behind = Make("behind");
    behind->SetPosition({0, 0, -5});
    EXPECT_TRUE(TE::IsVisibleToCamera(inFront, camera));
    EXPECT_FALSE(TE::IsVisibleToCamera(behind, camera));
    EXPECT_FALSE(TE::IsVisibleToCamera(inFront, nullptr));
    EXPECT_FALSE(TE::IsVisibleToCamera(nullptr, camera));
}

TEST_F(TransformExtensionsTest, ObjectsOfLoadedScenesAreNotTemplates) {
    // The scene has to be registered before it is loaded. It is registered by path but loaded by
    // its bare name, and its function creates the object that the lookup after the load expects to
    // find.
    engine::SceneManager::Register("content/scenes/Level.scene",
                                   [](engine::Scene&) { GameObject::Create("inScene"); });
    engine::SceneManager::LoadScene("Level");
    Transform* inScene = GameObject::Find("inScene")->transform();
    Transform* inDefault = Make("inDefault");
    Transform* kept = Make("kept");
    engine::DontDestroyOnLoad(kept->gameObject());
    for (Transform* t : {inScene, inDefault, kept})
        EXPECT_FALSE(TE::IsPrefab(t)) << t->name();
    EXPECT_FALSE(TE::IsPrefab(nullptr));

    // Objects of a template exist only while it is built, inside the scene they are built into.
    auto templ = engine::MakeTemplate("Enemy", [](GameObject& root) {
        EXPECT_FALSE(Lumoworks::SceneObjectExtensions::IsPrefab(&root));
    });
    // Instantiating runs the build function, and with it the expectation inside.
    engine::Instantiate(templ);
}

// In the editor and not playing, the check cannot answer: it returns false and logs an error. Once
// playing is on, the same call answers without logging, which is why the count stays at 1.
TEST_F(TransformExtensionsTest, IsPrefabFailsInTheEditorOutsidePlay) {
    Transform* t = Make("t");
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    engine::Application::SetPlaying(false);
    engine::LogCapture log;
    EXPECT_FALSE(TE::IsPrefab(t));
    EXPECT_EQ(log.Count("IsPrefab works at runtime only!"), 1);

    engine::Application::SetPlaying(true);
    EXPECT_FALSE(TE::IsPrefab(t));
    EXPECT_EQ(log.Count("IsPrefab works at runtime only!"), 1);
}

// A component type of its own keeps the search to the objects this test places; the centre object
// carries none and so is not in the results.
struct Marker : engine::Component {};

TEST_F(TransformExtensionsTest, ObjectsWithinProximityOfActiveObjects) {
    Transform* center = Make("center");
    center->SetPosition({10, 0, 0});
    auto place = [&](const std::string& name, Vector3 position) {
        Transform* t = Make(name);
        t->SetPosition(position);
        return t->gameObject()->AddComponent<Marker>();
    };
    Marker* near = place("near", {11, 0, 0});
    // This one is exactly 2 away from the centre, so it shows that the radius is inclusive.
    Marker* onTheEdge = place("onTheEdge", {10, 0, 2});
    place("far", {13, 0, 0});
    // It sits right on the centre, so its being inactive is the one reason for leaving it out.
    Marker* inactive = place("inactive", {10, 0, 0});
    inactive->gameObject()->SetActive(false);

    EXPECT_EQ(TE::GetObjectsWithinProximity<Marker>(center, 2),
              (std::vector<Marker*>{near, onTheEdge}));
    // The nearest active marker is 1 away, outside a radius of 0.5.
    EXPECT_TRUE(TE::GetObjectsWithinProximity<Marker>(center, 0.5f).empty());
    EXPECT_TRUE(TE::GetObjectsWithinProximity<Marker>(nullptr, 100).empty());
}

}  // namespace
