/*
 * Checks how local position, rotation and scale combine with those of the parents into a world
 * pose, and what moves in the hierarchy do to it. A world pose is kept after a read and carries a
 * version, so several tests read first, then write a value or change something above, and compare
 * versions or values. Other tests cover sibling order, paths, and the effect of a new parent on
 * active state and scene. Poses are compared with a tolerance, as they pass through float
 * rounding.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// q and -q stand for the same rotation, so the sign of the dot product is dropped. For two unit
// quaternions of one rotation it is 1 or -1.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

class TransformTest : public testsupport::WorldTest {
  protected:
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    std::vector<std::string> ChildNames(Transform* t) {
        std::vector<std::string> out;
        for (Transform* c : t->children())
            out.push_back(c->name());
        return out;
    }
    ptest::CallLog log;
};

TEST_F(TransformTest, WorldPoseThroughARotatedScaledParent) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));  // local +z points to world +x
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({0, 1, 1});
    child->SetLocalRotation(Quaternion::Euler(0, 90, 0));

    // Local (0, 1, 1) is scaled to (0, 2, 2), turned by 90 degrees about y to (2, 2, 0) and
    // shifted by (10, 0, 0), which gives (12, 2, 0).
    ExpectNear(child->position(), {12, 2, 0});
    // Both turns are about y, so they add up to 180 degrees, and forward points to -z.
    ExpectSameRotation(child->rotation(), Quaternion::Euler(0, 180, 0));
    ExpectNear(child->forward(), {0, 0, -1});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // Seen from the parent this is a world offset of (0, 0, -4). Turned back it is (4, 0, 0), as
    // the parent's local +x points to world -z, and divided by the scale of 2 it is (2, 0, 0).
    child->SetPosition({10, 0, -4});
    ExpectNear(child->localPosition(), {2, 0, 0});
    child->SetRotation(Quaternion::identity());
    // To face along the world axes the child has to undo the parent's turn of 90 degrees.
    ExpectSameRotation(child->localRotation(), Quaternion::Euler(0, -90, 0));
}

// A pose read once is kept: every later change above or at the transform shows in the next read,
// as a copy of the hierarchy that was never read before computes it.
TEST_F(TransformTest, AWorldPoseReadBeforeFollowsEveryChangeAboveIt) {
    // Each change is a function without captures that gets its transforms passed in, so the same
    // change can be applied to two separate hierarchies.
    struct Change {
        const char* what;
        void (*apply)(Transform* top, Transform* middle, Transform* leaf, Transform* other);
    };
    const Change changes[] = {
        {"top moves",
         [](Transform* t, Transform*, Transform*, Transform*) {
             t->SetLocalPosition({1, 2, 3});
         }},
        {"middle turns", [](Transform*, Transform* m, Transform*,
                            Transform*) { m->SetLocalRotation(Quaternion::Euler(0, 45, 10)); }},
        {"middle scales",
         [](Transform*, Transform* m, Transform*, Transform*) {
             m->SetLocalScale({2, 1, 3});
         }},
        {"leaf placed in world space",
         [](Transform*, Transform*, Transform* l, Transform*) {
             l->SetPosition({-4, 0, 2});
         }},
        {"middle under another parent",
         [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o, false); }},
        {"middle to the root",
         [](Transform*, Transform* m, Transform*, Transform*) { m->SetParent(nullptr); }},
        {"top rotated around a point",
         [](Transform* t, Transform*, Transform*, Transform*) {
             t->RotateAround({1, 0, 0}, Vector3::up(), 30);
         }},
    };
    // Builds top > middle > leaf, with other as a separate root. top is turned and other is
    // shifted and scaled, so the leaf's pose depends on who its ancestors are. The prefix tells
    // the two copies apart by name.
    auto build = [&](const std::string& prefix, Transform*& top, Transform*& middle,
                     Transform*& leaf, Transform*& other) {
        top = Make(prefix + "top");
        top->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        other = Make(prefix + "other");
        other->SetLocalPosition({0, 5, 0});
        other->SetLocalScale({0.5f, 0.5f, 0.5f});
        middle = Make(prefix + "middle", top);
        middle->SetLocalPosition({0, 0, 2});
        leaf = Make(prefix + "leaf", middle);
        leaf->SetLocalPosition({1, 0, 0});
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Transform *top, *middle, *leaf, *other;
        build("read.", top, middle, leaf, other);
        // This read makes the transform keep a pose, which the change then has to invalidate.
        // Without it the test would compare two hierarchies that were both never read.
        leaf->position();
        uint32_t version = leaf->poseVersion();
        change.apply(top, middle, leaf, other);
        EXPECT_NE(leaf->poseVersion(), version);

        // The change is applied before the test reads a pose from this copy, so its values can
        // serve as the reference.
        Transform *freshTop, *freshMiddle, *freshLeaf, *freshOther;
        build("fresh.", freshTop, freshMiddle, freshLeaf, freshOther);
        change.apply(freshTop, freshMiddle, freshLeaf, freshOther);
        ExpectNear(leaf->position(), freshLeaf->position());
        ExpectSameRotation(leaf->rotation(), freshLeaf->rotation());
        ExpectNear(leaf->lossyScale(), freshLeaf->lossyScale());
        ExpectNear(leaf->TransformPoint({1, 1, 1}), freshLeaf->TransformPoint({1, 1, 1}));
    }
}

TEST_F(TransformTest, ThePoseVersionStaysWhileNothingAboveMoves) {
    Transform* parent = Make("parent");
    Transform* child = Make("child", parent);
    Transform* sibling = Make("sibling", parent);
    child->position();
    uint32_t version = child->poseVersion();
    // A sibling isn't above child, so its move must leave child's pose valid. The read that
    // follows must not count as a change either.
    sibling->SetLocalPosition({1, 0, 0});
    child->rotation();
    EXPECT_EQ(child->poseVersion(), version);
    parent->SetLocalPosition({0, 1, 0});
    EXPECT_NE(child->poseVersion(), version);
}

// Writing the value a transform already holds keeps its pose, and its children's, valid; any
// other value, -0 for 0 included, moves it.
TEST_F(TransformTest, OnlyAWriteOfANewValueChangesThePoseVersion) {
    // same writes the value the parent already holds, and other writes one that differs in a
    // single component or angle.
    struct Write {
        const char* what;
        void (*same)(Transform*);
        void (*other)(Transform*);
    };
    const Write writes[] = {
        {"local position",
         [](Transform* t) {
             t->SetLocalPosition({1, 2, 0});
         },
         [](Transform* t) {
             // 0 and -0 are equal in a float comparison, so a check with == alone would take this
             // write for the old value and skip it.
             t->SetLocalPosition({1, 2, -0.0f});
         }},
        {"local rotation", [](Transform* t) { t->SetLocalRotation(Quaternion::Euler(0, 30, 0)); },
         [](Transform* t) { t->SetLocalRotation(Quaternion::Euler(0, 31, 0)); }},
        {"local scale",
         [](Transform* t) {
             t->SetLocalScale({2, 2, 2});
         },
         [](Transform* t) {
             t->SetLocalScale({2, 2, 3});
         }},
        {"position",
         [](Transform* t) {
             // The parent has no parent of its own, so its world position is its local one, and
             // this writes the held value again.
             t->SetPosition({1, 2, 0});
         },
         [](Transform* t) {
             t->SetPosition({1, 2.5f, 0});
         }},
        {"rotation", [](Transform* t) { t->SetRotation(Quaternion::Euler(0, 30, 0)); },
         [](Transform* t) { t->SetRotation(Quaternion::Euler(10, 30, 0)); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.what);
        Transform* parent = Make(std::string(write.what) + ".parent");
        Transform* child = Make(std::string(write.what) + ".child", parent);
        // These three values must match the ones written by the same functions above. If they
        // differ, a same write is a real change and the test fails.
        parent->SetLocalPosition({1, 2, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        parent->SetLocalScale({2, 2, 2});
        child->position();
        uint32_t parentVersion = parent->poseVersion();
        uint32_t childVersion = child->poseVersion();
        // The same write has to come first: after the other write the parent no longer holds the
        // value that same repeats.
        write.same(parent);
        EXPECT_EQ(parent->poseVersion(), parentVersion);
        EXPECT_EQ(child->poseVersion(), childVersion);
        write.other(parent);
        EXPECT_NE(parent->poseVersion(), parentVersion);
        EXPECT_NE(child->poseVersion(), childVersion);
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Transform* parent = Make("parent");
    parent->SetPosition({5, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});

    Transform* stays = Make("stays");
    stays->SetPosition({1, 2, 3});
    stays->SetRotation(Quaternion::Euler(10, 20, 30));
    // The world pose is kept by default, so the local values are worked out anew. Under a parent
    // scaled by 2 the local scale has to become 0.5 for a world scale of 1.
    stays->SetParent(parent);
    EXPECT_EQ(stays->parent(), parent);
    ExpectNear(stays->position(), {1, 2, 3});
    ExpectSameRotation(stays->rotation(), Quaternion::Euler(10, 20, 30));
    ExpectNear(stays->lossyScale(), {1, 1, 1});

    Transform* local = Make("local");
    local->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world pose changes. Local (1, 0, 0) is doubled to
    // (2, 0, 0), turned by 90 degrees about z to (0, 2, 0) and shifted by (5, 0, 0), which gives
    // (5, 2, 0).
    local->SetParent(parent, false);
    ExpectNear(local->localPosition(), {1, 0, 0});
    ExpectNear(local->position(), {5, 2, 0});

    // Back to the root: the world pose stays again.
    stays->SetParent(nullptr);
    EXPECT_EQ(stays->parent(), nullptr);
    ExpectNear(stays->position(), {1, 2, 3});
    // stays has left, so local is the one child that remains.
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, CannotParentUnderItsOwnDescendant) {
    engine::LogCapture capture;
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    // Both calls would close a loop, over b or directly, and a walk up to the root would never
    // end. They are refused with a message, and the old parents stay.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(capture.Count("Cannot make a a child of its own descendant"), 2);
    EXPECT_TRUE(b->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(b));
    EXPECT_EQ(b->root(), a);
}

TEST_F(TransformTest, SiblingOrder) {
    Transform* parent = Make("parent");
    for (const char* name : {"a", "b", "c", "d"})
        Make(name, parent);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c", "d"}));
    Transform* c = parent->GetChild(2);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "a", "b", "d"}));
    c->SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "d", "c"}));
    // The index is the place in the finished order: c is taken from the end and put at 1, between
    // a and b.
    c->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "c", "b", "d"}));
    // An index past the end is cut to the last place, which is 3 for four children.
    c->SetSiblingIndex(99);
    EXPECT_EQ(c->GetSiblingIndex(), 3);

    // Roots of a scene have an order of their own.
    Transform* r2 = Make("r2");
    // parent was the first root created, so r2 starts behind it at 1.
    EXPECT_EQ(r2->GetSiblingIndex(), 1);
    r2->SetAsFirstSibling();
    EXPECT_EQ(r2->gameObject()->scene()->GetRootGameObjects().front(), r2->gameObject());
}

TEST_F(TransformTest, FindByPath) {
    Transform* root = Make("root");
    Transform* arm = Make("arm", root);
    Transform* hand = Make("hand", arm);
    Make("leg", root);
    EXPECT_EQ(root->Find("arm"), arm);
    EXPECT_EQ(root->Find("arm/hand"), hand);
    EXPECT_EQ(root->Find("hand"), nullptr);  // direct children only
    EXPECT_EQ(root->Find("arm/missing"), nullptr);
    // An empty path, or an empty part after a slash, matches nothing. It doesn't stand for the
    // transform itself or for the part before the slash.
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(root->Find("arm/"), nullptr);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates) {
    Transform* off = Make("off");
    off->gameObject()->SetActive(false);
    Transform* t = Make("t");
    t->gameObject()->AddComponent<ptest::Recorder>(log, "t");
    t->SetParent(off);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy());
    t->SetParent(nullptr);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
    // t is active when the recorder is added, hence the first two entries. The move under off
    // brings OnDisable and the move back OnEnable, while Awake runs just once.
    EXPECT_EQ(log, (ptest::CallLog{"t.Awake", "t.OnEnable", "t.OnDisable", "t.OnEnable"}));
}

TEST_F(TransformTest, ParentingAcrossScenesMovesTheObject) {
    // Registered without a builder, the scenes load empty, so the root count below covers only
    // what the test itself creates.
    engine::SceneManager::Register("A", nullptr);
    engine::SceneManager::Register("B", nullptr);
    engine::Scene* a = engine::SceneManager::LoadScene("A");
    engine::Scene* b = engine::SceneManager::LoadScene("B");
    Transform* t = Make("t");
    Transform* child = Make("child", t);
    ASSERT_EQ(t->gameObject()->scene(), a);
    // holder has to be created in B, so B must be active first. t was created while A, the first
    // scene loaded, was active.
    engine::SceneManager::SetActiveScene(b);
    Transform* holder = Make("holder");
    t->SetParent(holder);
    EXPECT_EQ(t->gameObject()->scene(), b);
    EXPECT_EQ(child->gameObject()->scene(), b);
    EXPECT_EQ(a->rootCount(), 0);
    // If either object still belonged to A, this unload would destroy it in the next step.
    engine::SceneManager::UnloadSceneAsync(a);
    engine::World::Step();
    EXPECT_TRUE(child->alive());
}

TEST_F(TransformTest, MovementHelpers) {
    Transform* t = Make("t");
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 1});  // along its own forward: world +x
    ExpectNear(t->position(), {1, 0, 0});
    // In world space the object's turn is ignored, so z grows by 1.
    t->Translate({0, 0, 1}, engine::Space::World);
    ExpectNear(t->position(), {1, 0, 1});
    // From (1, 0, 1) the target lies straight along +z.
    t->LookAt(Vector3{1, 0, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    // A turn of 90 degrees about y takes (x, y, z) to (z, y, -x), so (1, 0, 1) becomes (1, 0, -1).
    // The object turns along with it, from facing +z to facing +x.
    t->RotateAround(Vector3::zero(), Vector3::up(), 90);
    ExpectNear(t->position(), {1, 0, -1});
    ExpectNear(t->forward(), {1, 0, 0});
}

}  // namespace
