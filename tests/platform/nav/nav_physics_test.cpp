/*
 * Builds small worlds of box colliders and checks navigation against them: the scan tells ground
 * from obstacles by layer, a region tags the nodes inside its collider, and followers bring a
 * character controller and a rigidbody to a goal. The fixture names the two layers before a test
 * starts, because the graph's masks look them up by name. The pathfinder and its colliders are
 * made in one build scope and the graph is ready when it closes, so the first reads need no Scan
 * call. The follower tests then add an agent and step the world until it arrives or a frame limit
 * runs out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/tag_region.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/layer_mask.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Vector3;
using engine::World;
using nav::AIPath;
using nav::AstarPath;

constexpr int kGroundLayer = 8;
constexpr int kObstacleLayer = 9;

// Leaves height out, so an agent resting a little above the goal's y does not count as short of
// it.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavPhysicsTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        LayerMask::SetLayerName(kGroundLayer, "Ground");
        LayerMask::SetLayerName(kObstacleLayer, "Obstacle");
    }

    // The position is the box's centre, so its top is half the height above: the ground at y -0.5
    // with height 1 ends at 0.
    static engine::BoxCollider* Box(const char* name, Vector3 center, Vector3 size, int layer,
                                    bool trigger = false) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(center);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // 12 x 12 unit nodes over x, z in -1..11; ground (top at y 0) covers 0..10.
    static AstarPath* MakeSystem() {
        auto* astar = GameObject::Create("Pathfinder")->AddComponent<AstarPath>();
        auto& g = astar->gridGraph;
        g.width = 12;
        g.depth = 12;
        g.center = Vector3(5, 0, 5);
        g.collision.groundMask = LayerMask::GetMask({"Ground"});
        g.collision.obstacleMask = LayerMask::GetMask({"Obstacle"});
        // Narrower than a node, so an obstacle ending at a cell's edge leaves the next cell open:
        // from a centre at 1.5 the check reaches 1.9, short of a side at 2.
        g.collision.collisionDiameter = 0.8f;
        return astar;
    }
};

TEST_F(NavPhysicsTest, ScanFromCollidersBlocksObstaclesAndCellsWithoutGround) {
    AstarPath* astar = nullptr;
    {
        // The system is built first: it still wakes after the colliders built with it.
        World::BuildScope build;
        astar = MakeSystem();
        Box("Ground", Vector3(5, -0.5f, 5), Vector3(10, 1, 10), kGroundLayer);
        // On the ground layer, so it raises node (2, 9) to 0.5 instead of blocking it.
        Box("Step", Vector3(1.5f, 0.25f, 8.5f), Vector3(1, 0.5f, 1), kGroundLayer);
        // Spans 2..4 in x and z, which is world cells 2 and 3, or nodes 3 and 4 on both axes.
        Box("Rock", Vector3(3, 0.5f, 3), Vector3(2, 1, 2), kObstacleLayer);
        // Neither this nor the crate may block: this one is a trigger, and the crate's layer 0 is
        // in neither mask.
        Box("Sensor", Vector3(7.5f, 0.5f, 2.5f), Vector3(1, 1, 1), kObstacleLayer, true);
        Box("Crate", Vector3(7.5f, 0.5f, 6.5f), Vector3(1, 1, 1), 0);
        // Sunk below the ground: not in the way.
        Box("Sunk", Vector3(5.5f, -3, 5.5f), Vector3(1, 1, 1), kObstacleLayer);
    }
    const auto& g = astar->gridGraph;
    ASSERT_EQ(g.CountNodes(), 144);
    std::string map;
    // Rows run from high z to low, so the text reads as a map with +z up. The outer ring has its
    // centres at -0.5 and 10.5, off the ground, and so shows as blocked.
    for (int z = 11; z >= 0; --z) {
        for (int x = 0; x < 12; ++x)
            map += g.GetNode(x, z)->Walkable() ? '.' : '#';
        map += '\n';
    }
    // Cell (x, z) of the grid is world cell x - 1, z - 1.
    EXPECT_EQ(map,
              "############\n"
              "#..........#\n"
              "#..........#\n"
              "#..........#\n"
              "#..........#\n"
              "#..........#\n"
              "#..........#\n"
              "#..##......#\n"
              "#..##......#\n"
              "#..........#\n"
              "#..........#\n"
              "############\n");
    EXPECT_NEAR(g.GetNode(5, 5)->position().y, 0.0f, 0.05f);
    EXPECT_NEAR(g.GetNode(2, 9)->position().y, 0.5f, 0.05f);
    EXPECT_EQ(g.GetNode(2, 9)->position().x, 1.5f);

    // The rock moves away; a rescan sees it where it is now.
    GameObject::Find("Rock")->transform()->SetPosition(Vector3(8, 0.5f, 8));
    // The world is not stepped between the move and this scan. The rock now spans 7..9, which
    // covers node (9, 9) at 8.5 and frees node (4, 4) at 3.5.
    astar->Scan();
    EXPECT_TRUE(g.GetNode(4, 4)->Walkable());
    EXPECT_FALSE(g.GetNode(9, 9)->Walkable());
}

TEST_F(NavPhysicsTest, TagRegionTakesItsCollidersBounds) {
    AstarPath* astar = nullptr;
    {
        World::BuildScope build;
        Box("Ground", Vector3(5, -0.5f, 5), Vector3(10, 1, 10), kGroundLayer);
        // Spans x 1..3 and z 4..6, so it holds the centres 1.5 and 2.5 by 4.5 and 5.5: four nodes.
        auto* zone = Box("Zone", Vector3(2, 0.5f, 5), Vector3(2, 1, 2), 0, true);
        zone->gameObject()->AddComponent<nav::TagRegion>()->setTag = 6;
        astar = MakeSystem();
    }
    int tagged = 0;
    for (const auto& n : astar->gridGraph.nodes())
        if (n.Tag() == 6) {
            ++tagged;
            EXPECT_GE(n.position().x, 1.0f);
            EXPECT_LE(n.position().x, 3.0f);
        }
    EXPECT_EQ(tagged, 4);
}

TEST_F(NavPhysicsTest, FollowerMovesACharacterControllerAroundObstacles) {
    {
        World::BuildScope build;
        MakeSystem();
        Box("Ground", Vector3(5, -0.5f, 5), Vector3(10, 1, 10), kGroundLayer);
        // Covers x 1..9 of a ground that runs 0..10, so the way round is a gap one cell wide at
        // either end.
        Box("Wall", Vector3(5, 1, 4), Vector3(8, 2, 1), kObstacleLayer);
    }
    GameObject* agent = GameObject::Create("Agent");
    agent->transform()->SetPosition(Vector3(5.5f, 0.05f, 1.5f));
    auto* controller = agent->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.3f);
    controller->SetHeight(1.6f);
    // Half the height, which puts the controller's foot at the object's position.
    controller->SetCenter(Vector3(0, 0.8f, 0));
    auto* ai = agent->AddComponent<AIPath>();
    ai->maxSpeed = 3;
    Vector3 goal(5.5f, 0, 7.5f);
    ai->destination = goal;
    bool touchedWall = false;
    bool reached = World::RunUntil(
        [&] {
            Vector3 p = agent->transform()->position();
            // Half the wall plus the controller's radius, less 0.05 of slack: the flag trips
            // within 0.75 in z and 4.25 in x of the wall's centre. Passing through the gap at x
            // 9.5 gives 4.5 and is clear. Testing in the predicate watches the walk, not just its
            // end.
            if (std::fabs(p.z - 4) < 0.5f + 0.3f - 0.05f && std::fabs(p.x - 5) < 4 + 0.3f - 0.05f)
                touchedWall = true;
            return ai->reachedDestination();
        },
        1200);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(touchedWall);
    EXPECT_LE(Flat(agent->transform()->position(), goal), ai->endReachedDistance);
}

TEST_F(NavPhysicsTest, FollowerMovesADynamicBodyWithoutLosingItsPushes) {
    {
        World::BuildScope build;
        MakeSystem();
        Box("Ground", Vector3(5, -0.5f, 5), Vector3(10, 1, 10), kGroundLayer);
    }
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(1.5f, 0.5f, 1.5f));
    ball->AddComponent<engine::SphereCollider>();
    auto* body = ball->AddComponent<engine::Rigidbody>();
    // With rotation frozen the sphere cannot roll, and the follower is told below not to turn it
    // either.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* ai = ball->AddComponent<AIPath>();
    ai->maxSpeed = 2;
    ai->updateRotation = false;
    Vector3 goal(8.5f, 0, 1.5f);
    ai->destination = goal;
    World::RunFrames(30);
    // Moving in fixed steps still reads as moving on every frame.
    for (int i = 0; i < 30; ++i) {
        World::Step();
        // Half of the top speed of 2; the 30 frames before this loop give the ball time to get
        // going.
        EXPECT_GT(ai->velocity().magnitude(), 1.0f) << "frame " << i;
    }
    EXPECT_TRUE(World::RunUntil([&] { return ai->reachedDestination(); }, 600));
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.1f);

    // A push while it moves carries it aside: the follower adds its moves to the body's own.
    ai->destination = Vector3(1.5f, 0, 1.5f);
    World::RunFrames(20);
    // The push runs along z while the way back runs along x, so drift in z shows that it took
    // effect. A follower that overwrote the body's motion would keep z near 1.5; the check asks
    // for at least 0.3 more.
    body->AddForce(Vector3(0, 0, 3), engine::ForceMode::VelocityChange);
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        World::Step();
        furthest = std::max(furthest, ball->transform()->position().z);
    }
    EXPECT_GT(furthest, 1.8f);
    // The push must not lose the goal either: the ball still has to arrive.
    EXPECT_TRUE(World::RunUntil([&] { return ai->reachedDestination(); }, 600));
}

}  // namespace
