// The 2D world: bodies fall and take forces in the fixed step, polygon colliders are their shapes
// (or static ones), and poses go back to the transforms.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "physics2d/physics2d.h"
#include "physics2d/polygon_collider2d.h"
#include "physics2d/rigidbody2d.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::PolygonCollider2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;
using engine::World;

class Physics2DTest : public testsupport::WorldTest {
  protected:
    // The step length is fixed at 0.02, so 50 steps are one second of simulated time.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            World::Step(0.02f);
    }
    // The corners run counter-clockwise from the lower left. The arguments are half sizes:
    // Box(0.5, 0.5) is a unit square around the origin.
    static std::vector<Vector2> Box(float halfWidth, float halfHeight) {
        return {{-halfWidth, -halfHeight},
                {halfWidth, -halfHeight},
                {halfWidth, halfHeight},
                {-halfWidth, halfHeight}};
    }
    static PolygonCollider2D* Collider(GameObject* go, std::vector<std::vector<Vector2>> paths) {
        auto* collider = go->AddComponent<PolygonCollider2D>();
        // The count has to come first, since SetPath refuses an index that is not below the
        // current path count.
        collider->SetPathCount(static_cast<int>(paths.size()));
        for (size_t i = 0; i < paths.size(); ++i)
            collider->SetPath(static_cast<int>(i), paths[i]);
        return collider;
    }
    static Rigidbody2D* Body(Vector3 at) {
        GameObject* go = GameObject::Create("body");
        // The transform is placed before the body is added, so the body has its start pose from
        // the beginning.
        go->transform()->SetPosition(at);
        return go->AddComponent<Rigidbody2D>();
    }
};

TEST_F(Physics2DTest, ABodyFallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody2D* body = Body({1, 5, 3});
    Steps(1);
    // One step of gravity: 9.81 * 0.02 gives a speed of 0.1962 downwards.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-5f);
    Steps(24);
    // After 25 steps, or 0.5 s, the exact fall is 0.5 * 9.81 * 0.25 = 1.226. Integrating step by
    // step, velocity first, gives 9.81 * 0.0004 * 325 = 1.275, about 0.05 more, which is why the
    // tolerance is as wide as 0.06.
    EXPECT_NEAR(body->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.06f);
    const Vector3 p = body->transform()->position();
    EXPECT_NEAR(p.y, body->position().y, 1e-6f);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.z, 3) << "depth stays";
}

// Gravity is off, so the force is the only thing that can change the velocity. A force of 10 over
// 0.02 s gives 0.2 to a mass of 1 and 0.05 to a mass of 4, and the set mass must hold although the
// body also has a collider.
TEST_F(Physics2DTest, AForceActsOverTheNextStepOnlyByTheMass) {
    engine::Physics2D::SetGravity({0, 0});
    for (float mass : {1.0f, 4.0f}) {
        SCOPED_TRACE(mass);
        Rigidbody2D* body = Body({0, 0, 0});
        Collider(body->gameObject(), {Box(0.5f, 0.5f)});
        body->SetMass(mass);
        body->AddForce({10, -5});
        Steps(1);
        EXPECT_NEAR(body->velocity().x, 10 / mass * 0.02f, 1e-5f);
        EXPECT_NEAR(body->velocity().y, -5 / mass * 0.02f, 1e-5f);
        const Vector2 after = body->velocity();
        Steps(3);
        // Exact equality is meant: three more steps may add nothing at all, neither a leftover of
        // the force nor damping.
        EXPECT_EQ(body->velocity(), after) << "the force is spent";
        World::Reset();
        // Set again so that the next mass also starts without gravity, whatever the reset did to
        // it.
        engine::Physics2D::SetGravity({0, 0});
    }
}

TEST_F(Physics2DTest, ABodyWithAColliderComesToRestOnAStaticCollider) {
    // The ground's top at y = 0; the body's lowest point 0.5 below its position.
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0, -1, 0});
    Collider(ground, {Box(10, 1)});
    Rigidbody2D* body = Body({0, 3, 0});
    PolygonCollider2D* shape = Collider(body->gameObject(), {Box(0.5f, 0.5f)});
    // Three seconds is ample: the lowest point starts 2.5 above the ground and falls that far in
    // about 0.7 s, which leaves the rest for settling.
    Steps(150);
    EXPECT_EQ(shape->attachedRigidbody(), body);
    // Shapes are counted per triangle, not per path, and a square splits into two.
    EXPECT_EQ(shape->shapeCount(), 2);
    // The body's half height is 0.5, so that is its resting height. The tolerance allows for the
    // small gap or overlap a contact solver leaves.
    EXPECT_NEAR(body->position().y, 0.5f, 0.03f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
}

TEST_F(Physics2DTest, MovingTheTransformByCodePlacesTheBody) {
    engine::Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Body({0, 0, 0});
    body->SetVelocity({1, 0});
    Steps(1);
    body->transform()->SetPosition({5, 5, 0});
    Steps(1);
    // The placed x of 5 plus one step at speed 1, which is 0.02. Moving the transform must
    // therefore keep the velocity, and the step must start from the new place.
    EXPECT_NEAR(body->position().x, 5.02f, 1e-5f);
    EXPECT_NEAR(body->position().y, 5, 1e-5f);
}

TEST_F(Physics2DTest, ADisabledBodyKeepsItsVelocityAndTakesNoForce) {
    engine::Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Body({0, 0, 0});
    body->SetVelocity({2, 0});
    Steps(1);
    body->SetEnabled(false);
    // If this force were kept for later, it would add 100 * 0.02 = 2 to the speed in the first
    // step after enabling, and the last check would find x at 0.12 instead of 0.08.
    body->AddForce({100, 0});
    Steps(5);
    EXPECT_EQ(body->velocity(), Vector2(2, 0));
    EXPECT_NEAR(body->position().x, 0.04f, 1e-5f) << "not simulated";
    body->SetEnabled(true);
    Steps(1);
    EXPECT_NEAR(body->position().x, 0.08f, 1e-5f);
}

TEST_F(Physics2DTest, PathsOutOfRangeAndBadMassesAreRefused) {
    engine::LogCapture logs;
    Rigidbody2D* body = Body({0, 0, 0});
    PolygonCollider2D* collider = Collider(body->gameObject(), {Box(1, 1)});
    // There is one path, so 0 is the only valid index. Both calls must leave the stored path as it
    // was, which the check of GetPath(0) shows.
    collider->SetPath(1, Box(2, 2));
    collider->SetPath(-1, Box(2, 2));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "no path 1 of 1"), 1);
    EXPECT_EQ(collider->GetPath(0), Box(1, 1));
    EXPECT_TRUE(collider->GetPath(3).empty());
    body->SetMass(0);
    body->SetMass(-2);
    // A refused mass leaves the earlier value in place, here the 1 the body started with.
    EXPECT_EQ(body->mass(), 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "the mass must be positive"), 2);
    // A negative count is treated as zero and removes the paths. The shapes are looked at only
    // after a step has run.
    collider->SetPathCount(-3);
    EXPECT_EQ(collider->pathCount(), 0);
    Steps(1);
    EXPECT_EQ(collider->shapeCount(), 0);
}

TEST_F(Physics2DTest, ForcesAndShapesBox2DCannotTakeAreRefused) {
    engine::LogCapture logs;
    engine::Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Body({0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A NaN or an infinity let into the simulation would spread to every value computed from it,
    // so such input has to be stopped at the setters. The velocity and position checks at the end
    // show that nothing got through.
    body->AddForce({nan, 0});
    body->SetVelocity({0, inf});
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "that is not finite is refused"), 2);
    // Too far out, too thin, too small: each piece left out, the good one kept.
    PolygonCollider2D* collider =
        Collider(body->gameObject(), {Box(1e6f, 1), Box(1, 1e-4f), Box(1e-3f, 1e-3f), Box(1, 1)});
    Steps(1);
    // Of the four paths only the last square survives, and it gives two triangles.
    EXPECT_EQ(collider->shapeCount(), 2);
    EXPECT_EQ(body->velocity(), Vector2(0, 0));
    EXPECT_EQ(body->position(), Vector2(0, 0));
}

}  // namespace
