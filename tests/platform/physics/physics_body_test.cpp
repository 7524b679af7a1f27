#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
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
    EXPECT_NEAR(ball->velocity().y, -9.81f * 0.02f, 1e-4f);
    Steps(24);  // 0.5 s of free fall
    EXPECT_NEAR(ball->transform()->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.06f);
    Steps(200);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(ball->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(ball->transform()->position().x, 0, 1e-3f);
}

TEST_F(PhysicsBodyTest, GravityCanBeChangedOrSwitchedOff) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Rigidbody* off = Ball({0, 10, 0});
    off->SetUseGravity(false);
    Rigidbody* heavy = Ball({5, 10, 0});
    Physics::SetGravity({0, -40, 0});
    Steps(10);
    EXPECT_EQ(off->transform()->position(), Vector3(0, 10, 0));
    EXPECT_NEAR(heavy->velocity().y, -40 * 0.2f, 1e-3f);
    Physics::SetGravity(Vector3::zero());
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
    EXPECT_NEAR(body->velocity().x, 10 / 1.02f, 1e-3f);
}

TEST_F(PhysicsBodyTest, ExplosionFallsOffLinearlyAndSkipsKinematicBodies) {
    Physics::SetGravity(Vector3::zero());
    struct Case {
        Vector3 at;
        bool kinematic;
        float expectedSpeed;
    };
    // Force 10 at the origin with radius 5, as a velocity change.
    const Case cases[] = {{{1, 0, 0}, false, 8.0f},  {{0, 0, 2.5f}, false, 5.0f},
                          {{-4, 0, 0}, false, 2.0f}, {{0, 0, -5}, false, 0.0f},
                          {{6, 0, 0}, false, 0.0f},  {{0, 1, 0}, true, 0.0f}};
    std::vector<Rigidbody*> bodies;
    for (const Case& c : cases) {
        Rigidbody* body = Ball(c.at, 0.2f);
        body->SetIsKinematic(c.kinematic);
        bodies.push_back(body);
    }
    Steps(1);
    for (Rigidbody* body : bodies)
        body->AddExplosionForce(10, Vector3::zero(), 5, 0, ForceMode::VelocityChange);
    for (size_t i = 0; i < bodies.size(); ++i) {
        Vector3 v = bodies[i]->velocity();
        EXPECT_NEAR(v.magnitude(), cases[i].expectedSpeed, 1e-4f) << i;
        if (cases[i].expectedSpeed > 0)
            EXPECT_GT(Vector3::Dot(v, cases[i].at), 0) << "pushed away from the centre " << i;
    }
    Vector3 before = bodies.back()->transform()->position();
    Steps(5);
    EXPECT_EQ(bodies.back()->transform()->position(), before);
}

TEST_F(PhysicsBodyTest, ExplosionUpwardsModifierLiftsAndForceModeScalesByMass) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* body = Ball({2, 0, 0}, 0.2f);
    body->SetMass(4);
    Steps(1);
    body->AddExplosionForce(10, Vector3::zero(), 4, 1, ForceMode::Impulse);
    // Half strength at half the radius, pointing from a centre lowered by 1.
    Vector3 expected = Vector3(2, 1, 0).normalized() * (5.0f / 4.0f);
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
        Rigidbody* cube = Cube({0.3f, 0.5f, 0});
        if (c.frozen) cube->SetConstraints(RigidbodyConstraints::FreezeRotation);
        Steps(40);
        float angle = Quaternion::Angle(cube->transform()->rotation(), Quaternion::identity());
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
    Rigidbody* ball = Ball({1.2f, 0, 0}, 0.5f);
    Steps(1);
    pusher->MovePosition({0.05f, 0, 0});
    EXPECT_EQ(pusher->transform()->position(), Vector3::zero()) << "not before the step";
    Steps(1);
    EXPECT_NEAR(pusher->transform()->position().x, 0.05f, 1e-5f);
    for (int i = 2; i <= 20; ++i) {
        pusher->MovePosition({0.05f * i, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_GT(ball->transform()->position().x, 1.9f) << "the ball is pushed ahead";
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
    EXPECT_NEAR(body->transform()->position().x, 5.02f, 1e-4f);
    EXPECT_EQ(body->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsBodyTest, TeleportedTransformsAndSwitchingKinematicTakeEffect) {
    Ground();
    Rigidbody* ball = Ball({0, 0.5f, 0});
    Steps(5);
    ball->transform()->SetPosition({3, 4, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 3, 1e-4f);
    EXPECT_GT(ball->transform()->position().y, 3.9f);
    ball->SetIsKinematic(true);
    Vector3 held = ball->transform()->position();
    Steps(10);
    EXPECT_EQ(ball->transform()->position(), held);
    ball->SetIsKinematic(false);
    ball->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(ball->velocity().z, 2, 1e-5f) << "a body released from kinematic takes pushes";
    Steps(10);
    EXPECT_LT(ball->transform()->position().y, held.y);
}

TEST_F(PhysicsBodyTest, BadSettingsAreRefusedWithAWarning) {
    engine::LogCapture log;
    Rigidbody* body = Ball({0, 0, 0});
    body->SetMass(-1);
    body->SetDrag(-2);
    EXPECT_EQ(body->mass(), 1);
    EXPECT_EQ(body->drag(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Rigidbody on 'ball'"), 2);
}

}  // namespace
