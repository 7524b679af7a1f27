/*
 * Places colliders at known spots and checks what raycasts, sphere overlaps, bounds and closest
 * points report about them. Most tests shoot a ray from the origin along z, so an expected
 * distance is simply the z of the first face. Box and Names keep this short: one places a named
 * box, the other turns results into names in the order they came, so that one comparison covers
 * both content and order. Queries do not follow a moved transform by themselves, and one test pins
 * down when they catch up.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::MeshCollider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vector3;

using NameList = std::vector<std::string>;

class PhysicsQueryTest : public testsupport::WorldTest {
  protected:
    // The size is left at the default of one unit, so a box at z 2 has its near face at 1.5.
    static BoxCollider* Box(const char* name, Vector3 at, int layer = 0, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits)
            out.push_back(h.collider->name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders)
            out.push_back(c->name());
        return out;
    }
};

TEST_F(PhysicsQueryTest, RaycastAllIsSortedByDistanceAndHonoursMasksAndRange) {
    // Created far to near, so that creation order is not distance order.
    Box("far", {0, 0, 6}, 9);
    Box("middle", {0, 0, 4}, 8);
    Box("near", {0, 0, 2}, 0);
    // On the same depth as the middle box but 3 units to the side, so a ray along z must miss it.
    Box("aside", {3, 0, 4}, 0);
    auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(Names(hits), (NameList{"near", "middle", "far"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-3f);

    struct Case {
        int mask;
        float maxDistance;
        NameList expected;
    };
    // The faces lie at 1.5, 3.5 and 5.5. A range of 4 therefore keeps the first two and a range of
    // 1 none, while a mask without layer 8 drops the middle box. An empty mask matches nothing,
    // whatever the range.
    const Case cases[] = {
        {Physics::AllLayers & ~(1 << 8), engine::Mathf::Infinity, {"near", "far"}},
        {(1 << 8) | (1 << 9), engine::Mathf::Infinity, {"middle", "far"}},
        {Physics::AllLayers, 4.0f, {"near", "middle"}},
        {Physics::AllLayers, 1.0f, {}},
        {0, engine::Mathf::Infinity, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            Names(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), c.maxDistance, c.mask)),
            c.expected)
            << c.mask << " " << c.maxDistance;
}

TEST_F(PhysicsQueryTest, RaycastGivesTheClosestHitWithItsPointNormalAndBody) {
    Box("far", {0, 0, 6});
    BoxCollider* near = Box("near", {0, 0, 2});
    auto* body = near->gameObject()->AddComponent<engine::Rigidbody>();
    // Kinematic, so that the body stays where it is; it is here to show that a hit names the body
    // along with the collider.
    body->SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, near->transform());
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
    // The normal points out of the face, back towards the origin of the ray.
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // Comes from the other side, where the far box is met first. The same hit object is reused and
    // must be overwritten.
    EXPECT_TRUE(Physics::Raycast(engine::Ray({0, 0, 10}, {0, 0, -1}), hit));
    EXPECT_EQ(hit.collider->name(), "far");
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back()));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero())) << "no direction, no hit";
}

TEST_F(PhysicsQueryTest, RaysFromInsideAColliderDoNotHitIt) {
    // Surrounds the origin, so the ray starts inside it and leaves through its face. That exit
    // must not count as a hit.
    Box("around", Vector3::zero());
    Box("ahead", {0, 0, 3});
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3::zero(), Vector3::forward())), NameList{"ahead"});
}

TEST_F(PhysicsQueryTest, TriggersAreHitAsTheQueryOrTheGlobalSettingSays) {
    Box("trigger", {0, 0, 2}, 0, true);
    Box("solid", {0, 0, 4});
    struct Case {
        bool global;
        QueryTriggerInteraction triggers;
        NameList expected;
    };
    // The global setting matters only under UseGlobal. The Ignore and Collide cases are paired
    // with the opposite global value, so a query that followed the global setting instead would
    // fail.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, {"trigger", "solid"}},
        {false, QueryTriggerInteraction::UseGlobal, {"solid"}},
        {true, QueryTriggerInteraction::Ignore, {"solid"}},
        {false, QueryTriggerInteraction::Collide, {"trigger", "solid"}},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.global);
        EXPECT_EQ(
            Names(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), engine::Mathf::Infinity,
                                      Physics::AllLayers, c.triggers)),
            c.expected);
        // The sphere spans z 2 to 4 and so reaches into both boxes. The trigger was created first,
        // which gives overlaps, ordered by id, the same list as the ray, ordered by distance.
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 3}, 1.0f, Physics::AllLayers, c.triggers)),
                  c.expected);
    }
}

TEST_F(PhysicsQueryTest, DefaultRaycastLayersSkipIgnoreRaycast) {
    // Layer 2 is the one named Ignore Raycast. The default mask leaves it out, and a mask of all
    // layers brings it back.
    Box("hidden", {0, 0, 2}, 2);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), engine::Mathf::Infinity,
                                 Physics::AllLayers));
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsWhatTouchesOrLiesInsideOrderedById) {
    Box("inside", Vector3::zero());
    Box("touching", {2.4f, 0, 0}, 8);  // its face at 1.9
    Box("apart", {0, 0, 3});           // its face at 2.5
    auto* sphere = GameObject::Create("ball")->AddComponent<SphereCollider>();
    sphere->transform()->SetPosition({-2, 0, 0});
    sphere->SetRadius(0.2f);  // reaches to -1.8
    // The result follows the order of creation, not distance. The ball's centre lies right on the
    // sphere's surface, so it is only partly inside and still counts.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 2.0f)),
              (NameList{"inside", "touching", "ball"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 2.0f, 1 << 8)), NameList{"touching"});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 1.0f)), NameList{});
}

TEST_F(PhysicsQueryTest, QueriesSeeNewCollidersWhereTheyAreAndMovedOnesAfterASync) {
    BoxCollider* box = Box("box", Vector3::zero());
    box->transform()->SetPosition({0, 0, 5});  // before any query: seen where it is now
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The collider has been seen by a query now, so moving its transform alone no longer changes
    // what queries find: the distance stays 5 - 0.5.
    box->transform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << "queries see the poses of the last sync";
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    box->transform()->SetPosition({0, 0, 3});
    // A step brings the poses up to date just as SyncTransforms does, hence 3 - 0.5.
    engine::World::Step(0.02f);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f) << "and the poses of the last step";
    // Unlike a move, switching the collider off takes effect without a sync or a step.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box->SetEnabled(true);
    // The box stays centred at z 3. Three units deep, it starts at 3 - 1.5 = 1.5.
    box->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f) << "a new size counts at once";
}

TEST_F(PhysicsQueryTest, MeshCollidersAreHitFromTheFrontOfTheirTriangles) {
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<MeshCollider>()->SetSharedMesh(engine::Mesh::CreatePlane());
    GameObject* cube = GameObject::Create("cube");
    // Well to the side of the plane, so that the rays for one mesh do not meet the other.
    cube->transform()->SetPosition({20, 0, 0});
    cube->transform()->SetLocalScale({2, 2, 2});
    cube->AddComponent<MeshCollider>()->SetSharedMesh(engine::Mesh::CreateCube());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({1, -5, 1}, Vector3::up())) << "the back of the plane";
    ASSERT_TRUE(Physics::Raycast({20, 0, -5}, Vector3::forward(), hit));
    // The scale of 2 puts the cube's face at z -1, and the ray starts at -5. An ignored scale
    // would give 4.5.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_EQ(hit.collider->name(), "cube");
}

TEST_F(PhysicsQueryTest, LayerMasksByName) {
    // Each name adds the bit of its layer: Default is layer 0 and gives 1, UI is layer 5 and gives
    // 32.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 1 | 32);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    // An unknown name gives -1, which is no valid shift, so GetMask has to leave such names out
    // and return 0.
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Nowhere"}), 0);
    LayerMask::SetLayerName(8, "Ground");
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Ignore Raycast"}), (1 << 8) | (1 << 2));
    EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
    // Past the 32 layers that a mask can hold, so there is no name to give.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    engine::LayerMask mask = LayerMask::GetMask({"Ground"});
    EXPECT_EQ(static_cast<int>(mask), 256);
    // Clearing the name keeps it from reaching other tests in the same process.
    LayerMask::SetLayerName(8, "");  // the table lives for the process
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
}

TEST_F(PhysicsQueryTest, BoundsAndClosestPointsOfTheShapes) {
    BoxCollider* box = Box("box", {1, 0, 0});
    box->SetSize({2, 2, 2});
    box->transform()->SetEulerAngles({0, 45, 0});
    // A square of side 2, turned by 45 degrees, reaches out to its corner at sqrt(1 + 1). The turn
    // is about y, so the height does not change.
    float reach = std::sqrt(2.0f);
    EXPECT_NEAR(box->bounds().extents.x, reach, 1e-4f);
    EXPECT_NEAR(box->bounds().extents.y, 1, 1e-4f);
    EXPECT_EQ(box->ClosestPoint({1, 0.5f, 0}), Vector3(1, 0.5f, 0)) << "inside";
    EXPECT_NEAR(box->ClosestPoint({1, 5, 0}).y, 1, 1e-4f);

    auto* sphere = GameObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->SetCenter({0, 1, 0});
    sphere->transform()->SetLocalScale({1, 3, 2});
    // A sphere stays round under uneven scale and takes the largest factor: 0.5 * 3 = 1.5. Its
    // centre is scaled per axis, which lifts it from y 1 to 3.
    EXPECT_NEAR(sphere->bounds().extents.x, 1.5f, 1e-5f);
    EXPECT_EQ(sphere->ClosestPoint({10, 3, 0}), Vector3(1.5f, 3, 0));

    auto* capsule = GameObject::Create("capsule")->AddComponent<CapsuleCollider>();
    // Direction 2 lays the capsule along z, as the bounds below show.
    capsule->SetDirection(2);
    // The height includes the round ends: with a radius of 0.5 the straight part runs from z -1.5
    // to 1.5 and the tips are at -2 and 2.
    capsule->SetHeight(4);
    EXPECT_EQ(capsule->bounds().size(), Vector3(1, 1, 4));
    // The point is beside the straight part, so it is drawn in to the radius and keeps its z. The
    // next one lies beyond the end and lands on the tip.
    EXPECT_EQ(capsule->ClosestPoint({0, 3, 1}), Vector3(0, 0.5f, 1));
    EXPECT_EQ(capsule->ClosestPoint({0, 0, 9}), Vector3(0, 0, 2));
}

}  // namespace
