/*
 * Drives rigid bodies through fixed steps of 0.02 s and checks the positions and velocities that
 * come out. The fixture's static helpers create an object, place it, add its collider and then its
 * Rigidbody, and return the component that the test goes on to use. A test sets gravity and body
 * settings first, steps the world, and then compares with values worked out by hand. Velocity
 * pushes are read at once, while moves and forces are read after the next step. Tests that loop
 * over cases end each round with World::Reset, so a case must build everything it needs again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::MeshCollider;
using engine::Physics;
using engine::Quaternion;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::SphereCollider;
using engine::Vector3;
using engine::World;

class PhysicsBodyTest : public testsupport::WorldTest {
  protected:
    // One fixed step per frame.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            World::Step(0.02f);
    }
    // With the default arguments the box's top face lies at y = 0 (centre -0.5 plus half of height
    // 1), so a ball of radius 0.5 rests with its centre at y = 0.5. There is no Rigidbody, which
    // keeps the ground static.
    static GameObject* Ground(Vector3 center = {0, -0.5f, 0}, Vector3 size = {20, 1, 20}) {
        GameObject* go = GameObject::Create("ground");
        go->transform()->SetPosition(center);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    static Rigidbody* Ball(Vector3 at, float radius = 0.5f) {
        GameObject* go = GameObject::Create("ball");
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        return go->AddComponent<Rigidbody>();
    }
    static Rigidbody* Cube(Vector3 at, const char* name = "cube") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>();
        return go->AddComponent<Rigidbody>();
    }
};

TEST_F(PhysicsBodyTest, FallsUnderGravityAndComesToRestOnABox) {
    Ground();
    Rigidbody* ball = Ball({0, 5, 0});
    Steps(1);
    // Gravity acts from the first step on: 9.81 x 0.02 gives a speed of 0.196 downwards.
    EXPECT_NEAR(ball->velocity().y, -9.81f * 0.02f, 1e-4f);
    Steps(24);  // 0.5 s of free fall
    // The exact parabola drops 1.226 in 0.5 s. Updating the velocity before the position in each
    // step gives 9.81 x 0.0004 x (25 x 26 / 2) = 1.275 instead, and the tolerance of 0.06 covers
    // that difference of 0.049.
    EXPECT_NEAR(ball->transform()->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.06f);
    // The fall from 5 to 0.5 takes just under a second, so four more seconds leave ample time for
    // any bounce to die down.
    Steps(200);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(ball->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(ball->transform()->position().x, 0, 1e-3f);
}

TEST_F(PhysicsBodyTest, GravityCanBeChangedOrSwitchedOff) {
    // The default has to be in force at this point, so a gravity set by another test must not
    // carry over into this one.
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Rigidbody* off = Ball({0, 10, 0});
    off->SetUseGravity(false);
    Rigidbody* heavy = Ball({5, 10, 0});
    Physics::SetGravity({0, -40, 0});
    Steps(10);
    EXPECT_EQ(off->transform()->position(), Vector3(0, 10, 0));
    // Ten steps make 0.2 s, so the speed is 40 x 0.2 = 8 downwards.
    EXPECT_NEAR(heavy->velocity().y, -40 * 0.2f, 1e-3f);
    Physics::SetGravity(Vector3::zero());
    // Switching gravity off stops the acceleration but must not brake the body: it keeps falling
    // at the speed it has.
    Vector3 v = heavy->velocity();
    Steps(5);
    EXPECT_EQ(heavy->velocity(), v);
}

TEST_F(PhysicsBodyTest, ForceModesChangeTheVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float speedAfterOneStep;
    };
    // Mass 2, a push of 10 along x, steps of 0.02 s.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    Physics::SetGravity(Vector3::zero());
    float z = 0;
    for (const Case& c : cases) {
        // The increment in the initializer gives each case its own place, 10 further along z than
        // the one before.
        Rigidbody* body = Ball({0, 0, z += 10});
        body->SetMass(2);
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.speedAfterOneStep, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);  // a force lasts one step, a velocity stays
        EXPECT_NEAR(body->velocity().x, c.speedAfterOneStep, 1e-4f) << static_cast<int>(c.mode);
        engine::Destroy(body->gameObject());
    }
}

TEST_F(PhysicsBodyTest, DragSlowsTheBodyEachStep) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* body = Ball({0, 0, 0});
    body->SetDrag(1);
    body->SetVelocity({10, 0, 0});
    Steps(1);
    // The drag divides the velocity by 1 + drag x step: 10 / 1.02 = 9.804. Multiplying by 1 - 0.02
    // would give 9.8, which the tolerance of 0.001 tells apart.
    EXPECT_NEAR(body->velocity().x, 10 / 1.02f, 1e-3f);
}

// The expected speed is 10 x (1 - distance / 5), clamped at both ends. A sphere of radius 0.2 at x
// = 1 has its surface 0.8 away, which gives 8.4. At a distance of 5 or more nothing is left, and a
// shape that encloses the centre counts as distance 0 and takes the full 10.
TEST_F(PhysicsBodyTest, ExplosionFallsOffLinearlyToTheBodysSurfaceAndSkipsKinematicBodies) {
    enum class Shape { Sphere, Box, TurnedBox, Capsule, ConvexMesh, ChildSphere, KinematicSphere };
    struct Case {
        const char* name;
        Shape shape;
        Vector3 at;
        float expectedSpeed;
    };
    // Force 10 at the origin with radius 5, as a velocity change; the distance is to the surface.
    const Case cases[] = {
        {"sphere 0.2 outside", Shape::Sphere, {1, 0, 0}, 8.4f},
        {"sphere 0.2 outside", Shape::Sphere, {0, 0, 2.7f}, 5.0f},
        {"sphere 0.2 outside", Shape::Sphere, {-4.2f, 0, 0}, 2.0f},
        {"sphere 0.2 touching the radius", Shape::Sphere, {0, 0, -5.2f}, 0.0f},
        {"sphere 0.2 beyond the radius", Shape::Sphere, {6, 0, 0}, 0.0f},
        {"sphere 0.2 on the surface", Shape::Sphere, {0.2f, 0, 0}, 10.0f},
        {"sphere 0.2 around the centre", Shape::Sphere, {0, 0.1f, 0}, 10.0f},
        {"box outside", Shape::Box, {3, 0, 0}, 5.0f},
        {"box on the surface", Shape::Box, {0, 0, -0.5f}, 10.0f},
        {"box around the centre", Shape::Box, {0.3f, 0.2f, 0}, 10.0f},
        {"box turned 45 degrees, corner first", Shape::TurnedBox, {3, 0, 0},
         10.0f * (1 - (3 - std::sqrt(0.5f)) / 5)},
        {"capsule outside", Shape::Capsule, {2, 0, 0}, 7.0f},
        {"convex mesh outside", Shape::ConvexMesh, {-3, 0, 0}, 5.0f},
        {"convex mesh around the centre", Shape::ConvexMesh, {0.2f, 0.1f, 0}, 10.0f},
        {"sphere on a child, nearer than the body", Shape::ChildSphere, {3, 0, 0}, 7.0f},
        {"kinematic", Shape::KinematicSphere, {0, 1, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        // Set again in every round because the one before ended with World::Reset. Normal gravity
        // would add about 0.2 of speed in the step before the push and spoil the comparison.
        Physics::SetGravity(Vector3::zero());
        GameObject* go = GameObject::Create(c.name);
        go->transform()->SetPosition(c.at);
        switch (c.shape) {
            case Shape::Sphere:
            case Shape::KinematicSphere:
                go->AddComponent<SphereCollider>()->SetRadius(0.2f);
                break;
            case Shape::TurnedBox:
                // The turn points a vertical edge at the origin, sqrt(0.5) = 0.707 from the box's
                // centre. The distance becomes 3 - 0.707 = 2.293 and the speed about 5.41, against
                // 5.0 for the unturned box at the same place.
                go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
                [[fallthrough]];
            case Shape::Box:
                go->AddComponent<BoxCollider>();
                break;
            case Shape::Capsule:
                go->AddComponent<CapsuleCollider>();  // radius 0.5 along y
                break;
            case Shape::ConvexMesh: {
                auto* mesh = go->AddComponent<MeshCollider>();
                mesh->SetSharedMesh(engine::Mesh::CreateCube());
                mesh->SetConvex(true);
                break;
            }
            case Shape::ChildSphere: {
                GameObject* child = GameObject::Create("child");
                child->transform()->SetParent(go->transform(), false);
                // The child's centre ends up at x = 2 and its surface at 1.5, which gives 10 x (1
                // - 1.5 / 5) = 7. Measuring from the body's own position at x = 3 would give 4.
                child->transform()->SetLocalPosition({-1, 0, 0});
                child->AddComponent<SphereCollider>()->SetRadius(0.5f);
                break;
            }
        }
        Rigidbody* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(c.shape == Shape::KinematicSphere);
        Steps(1);
        // The velocity is read right after this call, with no step between, so the push has to
        // show at once.
        body->AddExplosionForce(10, Vector3::zero(), 5, 0, ForceMode::VelocityChange);
        Vector3 v = body->velocity();
        EXPECT_NEAR(v.magnitude(), c.expectedSpeed, 1e-4f) << c.name;
        // A body that got no push has no direction to compare.
        if (c.expectedSpeed > 0)
            EXPECT_NEAR(Vector3::Distance(v.normalized(), c.at.normalized()), 0, 1e-5f)
                << "pushed from the centre towards the body's position: " << c.name;
        if (c.shape == Shape::KinematicSphere) {
            // A push must not be stored up for a kinematic body either, so a few steps later it
            // still has to be exactly where it was put.
            Steps(5);
            EXPECT_EQ(body->transform()->position(), c.at);
        }
        World::Reset();
    }
}

TEST_F(PhysicsBodyTest, ExplosionUpwardsModifierLiftsAndForceModeScalesByMass) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* body = Ball({2.2f, 0, 0}, 0.2f);
    body->SetMass(4);
    Steps(1);
    // The strength uses the distance from the real centre: the surface is at 2.2 - 0.2 = 2 of
    // radius 4, so half of 10 is left, and mass 4 turns that impulse of 5 into a speed of 1.25.
    // Lowering the centre by 1 changes the direction alone, which gives about (1.138, 0.517).
    body->AddExplosionForce(10, Vector3::zero(), 4, 1, ForceMode::Impulse);
    // Half strength with the surface at half the radius, pointing from a centre lowered by 1.
    Vector3 expected = Vector3(2.2f, 1, 0).normalized() * (5.0f / 4.0f);
    EXPECT_NEAR(body->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(body->velocity().y, expected.y, 1e-4f);
}

TEST_F(PhysicsBodyTest, FrozenRotationKeepsABodyUprightWhenItTipsOverAnEdge) {
    struct Case {
        bool frozen;
        bool expectTipped;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        // The ground ends at x = 0; the cube's centre hangs past the edge.
        Ground({-5, -0.5f, 0}, {10, 1, 10});
        // The cube spans x = -0.2 to 0.8, so a fifth of its base is supported and its weight turns
        // it around the edge at x = 0.
        Rigidbody* cube = Cube({0.3f, 0.5f, 0});
        if (c.frozen) cube->SetConstraints(RigidbodyConstraints::FreezeRotation);
        Steps(40);
        float angle = Quaternion::Angle(cube->transform()->rotation(), Quaternion::identity());
        // Five degrees separates a real fall from the slight tilt that solving contacts may leave.
        EXPECT_EQ(angle > 5, c.expectTipped) << "frozen " << c.frozen << " angle " << angle;
        World::Reset();
    }
}

TEST_F(PhysicsBodyTest, FrozenPositionAxesStayPut) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* body = Ball({0, 0, 0});
    body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                         RigidbodyConstraints::FreezePositionY);
    Steps(1);
    // The velocity points along all three axes, so the frozen ones have something to hold back.
    // The free axis travels 3 x 0.2 s = 0.6.
    body->SetVelocity({3, 3, 3});
    Steps(10);
    Vector3 p = body->transform()->position();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(p.z, 0.6f, 1e-4f);
}

TEST_F(PhysicsBodyTest, KinematicMovePositionMovesInTheStepAndPushesDynamicBodies) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* pusher = Cube({0, 0, 0}, "pusher");
    pusher->SetIsKinematic(true);
    // The cube's face is at x = 0.5 and the ball's near side at 0.7, so the first contact comes
    // after the pusher has moved 0.2.
    Rigidbody* ball = Ball({1.2f, 0, 0}, 0.5f);
    Steps(1);
    pusher->MovePosition({0.05f, 0, 0});
    EXPECT_EQ(pusher->transform()->position(), Vector3::zero()) << "not before the step";
    Steps(1);
    EXPECT_NEAR(pusher->transform()->position().x, 0.05f, 1e-5f);
    // Starts at 2 because the first move of 0.05 is already done. Each target is absolute, and the
    // last one is 0.05 x 20 = 1.
    for (int i = 2; i <= 20; ++i) {
        pusher->MovePosition({0.05f * i, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-5f);
    // The cube's face ends at 1.5, which puts a ball of radius 0.5 at about 2. The bound leaves
    // 0.1 for overlap.
    EXPECT_GT(ball->transform()->position().x, 1.9f) << "the ball is pushed ahead";
    // Although it has just been moved, a kinematic body reports no velocity of its own.
    EXPECT_EQ(pusher->velocity(), Vector3::zero());
}

TEST_F(PhysicsBodyTest, DynamicMovePositionPlacesTheBodyAndKeepsItsVelocity) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* body = Ball({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    Steps(1);
    body->MovePosition({5, 0, 0});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    Steps(1);
    // The move sets the position to 5 and the same step still adds the kept velocity: 1 x 0.02.
    EXPECT_NEAR(body->transform()->position().x, 5.02f, 1e-4f);
    EXPECT_EQ(body->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsBodyTest, TeleportedTransformsAndSwitchingKinematicTakeEffect) {
    Ground();
    Rigidbody* ball = Ball({0, 0.5f, 0});
    Steps(5);
    // Written to the transform and not to the body. The next step has to take the new pose over
    // instead of writing the simulated one back.
    ball->transform()->SetPosition({3, 4, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 3, 1e-4f);
    EXPECT_GT(ball->transform()->position().y, 3.9f);
    ball->SetIsKinematic(true);
    Vector3 held = ball->transform()->position();
    // Gravity is still on, so an unchanged position shows that the kinematic switch is what holds
    // the ball.
    Steps(10);
    EXPECT_EQ(ball->transform()->position(), held);
    ball->SetIsKinematic(false);
    ball->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(ball->velocity().z, 2, 1e-5f) << "a body released from kinematic takes pushes";
    Steps(10);
    // Gravity takes hold again after the release; ten steps lower the ball by about 0.2.
    EXPECT_LT(ball->transform()->position().y, held.y);
}

TEST_F(PhysicsBodyTest, BadSettingsAreRefusedWithAWarning) {
    engine::LogCapture log;
    Rigidbody* body = Ball({0, 0, 0});
    // A refused value leaves the old one in place, here the defaults of mass 1 and drag 0, and
    // each refusal logs one warning that names the object.
    body->SetMass(-1);
    body->SetDrag(-2);
    EXPECT_EQ(body->mass(), 1);
    EXPECT_EQ(body->drag(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Rigidbody on 'ball'"), 2);
}

}  // namespace
