/*
 * Exercises a ball joint between two box-shaped bones: how it shares motion, holds its angle
 * limits, lets go, forms again and refuses bad settings. The fixture switches gravity off and Pair
 * builds the same two bones for each test, so whatever moves was pushed by the test or pulled by
 * the joint. The limit, release and refusal checks are parameterized: each case supplies a
 * function that acts on the pair, and one shared body steps the world and checks the result.
 * Changes to joints and bodies are followed by a step before the physics world's own counts are
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "physics/ball_joint.h"
#include "physics/physics.h"
#include "physics/physics_world.h"
#include "support/world_fixture.h"

namespace {

using engine::BallJoint;
using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using engine::World;
using engine::detail::PhysicsWorld;

constexpr float kStep = 0.02f;

class PhysicsJointTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // With no gravity a free body keeps its velocity, so the tests can work out distances as
        // speed times time.
        Physics::SetGravity(Vector3::zero());
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            World::Step(kStep);
    }
    static Rigidbody* Bone(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        // Bones 0.8 long with centres 1 apart leave a gap of 0.2, so the boxes do not touch in the
        // rest pose.
        go->AddComponent<BoxCollider>()->SetSize({0.8f, 0.4f, 0.4f});
        return go->AddComponent<Rigidbody>();
    }
    // Two bones a metre apart along x, jointed halfway.
    void Pair() {
        upper = Bone("upper", {0, 0, 0});
        lower = Bone("lower", {1, 0, 0});
        joint = upper->gameObject()->AddComponent<BallJoint>();
        joint->SetConnectedBody(lower);
        // The anchor is given in the space of the joint's own bone: half a unit along x from
        // upper, which is the same point as -0.5 along x from lower.
        joint->SetAnchor({0.5f, 0, 0});
    }
    // Counts what the physics world holds, not the joint components, so it shows whether a joint
    // is really in force.
    static int Joints() { return PhysicsWorld::Get().jointCount(); }
    // How far the anchor's points on the two bodies are apart.
    float AnchorGap() const {
        // Both points coincide in the pose that Pair sets up, so a gap near zero means the joint
        // holds. This is no measure for a joint that formed with the bones in other places.
        Vector3 onUpper = upper->transform()->TransformPoint({0.5f, 0, 0});
        Vector3 onLower = lower->transform()->TransformPoint({-0.5f, 0, 0});
        return Vector3::Distance(onUpper, onLower);
    }

    // Null until Pair has run; AnchorGap and the tests use these pointers unchecked.
    Rigidbody* upper = nullptr;
    Rigidbody* lower = nullptr;
    BallJoint* joint = nullptr;
};

TEST_F(PhysicsJointTest, AVelocityBurstOnOneBoneMovesThePairAsOne) {
    // As a ragdoll: kinematic bones that physics takes over.
    Pair();
    upper->SetIsKinematic(true);
    lower->SetIsKinematic(true);
    Steps(1);
    ASSERT_EQ(Joints(), 1);
    // The bones become dynamic while the joint is already in place; the count after the next step
    // shows that the joint survives the switch.
    upper->SetIsKinematic(false);
    lower->SetIsKinematic(false);
    Steps(1);
    ASSERT_EQ(Joints(), 1);
    // VelocityChange adds 4 to the speed whatever the mass. With two equal bodies the pair's
    // centre moves at 2, and 50 steps of 0.02 make one second, hence a z of about 2.
    upper->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    Steps(50);
    // Shared between the two equal bodies: the pair's centre goes on at half the burst.
    Vector3 centre = (upper->position() + lower->position()) * 0.5f;
    EXPECT_NEAR(centre.z, 2.0f, 0.1f);
    // Nothing but the joint can have moved the lower bone this far, as only the upper one was
    // pushed.
    EXPECT_GT(lower->position().z, 1.0f);
    EXPECT_LT(AnchorGap(), 0.02f);
}

// The connected bone is pushed one way for two seconds against an anchored bone.
struct LimitCase {
    std::string name;
    // Called before every step, so the push keeps up for the whole run.
    std::function<void(Rigidbody&)> push;
    // The angle the push opens: of the twist axis (swing), or about it (twist).
    bool twist;
    // In degrees. It has to match the limit that the test sets for the same direction, as the test
    // does not set limits from the case.
    float limit;
};

class PhysicsJointLimitTest : public PhysicsJointTest,
                              public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PhysicsJointLimitTest, TheLimitHoldsAgainstAPush) {
    const LimitCase& c = GetParam();
    Pair();
    // A kinematic upper bone does not give way, so the angle comes from the lower bone alone.
    upper->SetIsKinematic(true);
    // Three different limits, so that a joint that mixed up its directions would come to rest at
    // the wrong angle.
    joint->SetSwing1Limit(20);
    joint->SetSwing2Limit(50);
    joint->SetTwistLimit(35);
    float widest = 0;
    float angle = 0;
    for (int i = 0; i < 100; ++i) {
        c.push(*lower);
        Steps(1);
        // The lower bone's rotation as seen from the upper one. Both start unrotated, so it is the
        // identity at rest.
        Quaternion relative = Quaternion::Inverse(upper->rotation()) * lower->rotation();
        if (c.twist) {
            // The whole turn from the w of the quaternion: w 0.9537 gives 2 * acos(0.9537), about
            // 35 degrees. The absolute value is needed because q and -q are the same rotation, and
            // the cap at 1 keeps a rounding error from making acos return NaN.
            angle = 2 * std::acos(std::min(1.0f, std::fabs(relative.w))) * engine::Mathf::Rad2Deg;
        } else {
            // The angle by which the twist axis has tilted. A turn about that axis leaves it in
            // place, so twist does not count here.
            angle = Vector3::Angle(Vector3(1, 0, 0), relative * Vector3(1, 0, 0));
        }
        widest = std::max(widest, angle);
    }
    // The bone swings a little past the limit when it first meets it, then rests on it.
    EXPECT_LT(widest, c.limit + 8) << c.name;
    // Checked from both sides: an angle well below the limit would mean that the push never
    // reached it and the test proved nothing.
    EXPECT_NEAR(angle, c.limit, 1) << c.name;
    EXPECT_LT(AnchorGap(), 0.02f) << c.name;
}

// The lower bone lies along x from the anchor, so a force along z turns it about y and a force
// along y turns it about z. The twist case sets the spin again before each step instead of
// applying a force. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Limits, PhysicsJointLimitTest,
    ::testing::Values(
        // Swinging in the plane of the twist and the other axis turns about the swing axis (y).
        LimitCase{"swing1", [](Rigidbody& b) { b.AddForce({0, 0, 30}, ForceMode::Acceleration); },
                  false, 20},
        LimitCase{"swing2", [](Rigidbody& b) { b.AddForce({0, 30, 0}, ForceMode::Acceleration); },
                  false, 50},
        LimitCase{"twist", [](Rigidbody& b) { b.SetAngularVelocity({4, 0, 0}); }, true, 35}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST_F(PhysicsJointTest, ALimitChangedInPlayKeepsTheRestPose) {
    Pair();
    upper->SetIsKinematic(true);
    joint->SetSwing2Limit(60);
    auto swing = [&] {
        Quaternion relative = Quaternion::Inverse(upper->rotation()) * lower->rotation();
        return Vector3::Angle(Vector3(1, 0, 0), relative * Vector3(1, 0, 0));
    };
    for (int i = 0; i < 100; ++i) {
        lower->AddForce({0, 30, 0}, ForceMode::Acceleration);
        Steps(1);
    }
    ASSERT_NEAR(swing(), 60, 1);
    // The bone is bent by 60 degrees at this moment. If the joint took that as its new rest pose,
    // the continued push would carry the bone on towards 90 instead of letting it come back to 30.
    joint->SetSwing2Limit(30);
    for (int i = 0; i < 100; ++i) {
        lower->AddForce({0, 30, 0}, ForceMode::Acceleration);
        Steps(1);
    }
    // Measured from the pose the joint formed in, not from the bent one.
    EXPECT_NEAR(swing(), 30, 1);
    EXPECT_LT(AnchorGap(), 0.02f);
}

// What lets the pair go; the body left to move.
struct ReleaseCase {
    std::string name;
    // Breaks the hold in its own way and returns the body to test. Where a body is destroyed or
    // switched off, it must return the other one, because the test goes on to use the pointer.
    std::function<Rigidbody*(Rigidbody* upper, Rigidbody* lower, BallJoint* joint)> release;
};

class PhysicsJointReleaseTest : public PhysicsJointTest,
                                public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(PhysicsJointReleaseTest, TheOtherBodyIsLeftFree) {
    Pair();
    Steps(1);
    ASSERT_EQ(Joints(), 1);
    Rigidbody* left = GetParam().release(upper, lower, joint);
    // Gives the world a step to drop the joint before the count is read.
    Steps(1);
    EXPECT_EQ(Joints(), 0);
    Vector3 from = left->position();
    // The push points away from the other bone, upper to the left and lower to the right, so a
    // partner that is still there is not in the way.
    Vector3 away = left == upper ? Vector3(-3, 0, 0) : Vector3(3, 0, 0);
    left->AddForce(away, ForceMode::VelocityChange);
    Steps(10);
    // A free body covers 3 * 10 * 0.02 = 0.6. If the joint still held, the partner would take part
    // of the speed and the distance would fall short.
    EXPECT_NEAR(Vector3::Distance(left->position(), from), 0.6f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, PhysicsJointReleaseTest,
    ::testing::Values(
        ReleaseCase{"DestroyTheJointsBody",
                    [](Rigidbody* upper, Rigidbody* lower, BallJoint*) {
                        engine::Destroy(upper->gameObject());
                        return lower;
                    }},
        ReleaseCase{"DestroyTheConnectedBody",
                    [](Rigidbody* upper, Rigidbody* lower, BallJoint*) {
                        engine::Destroy(lower->gameObject());
                        return upper;
                    }},
        ReleaseCase{"DisableTheJointsBody",
                    [](Rigidbody* upper, Rigidbody* lower, BallJoint*) {
                        upper->SetEnabled(false);
                        return lower;
                    }},
        ReleaseCase{"DeactivateTheConnectedObject",
                    [](Rigidbody* upper, Rigidbody* lower, BallJoint*) {
                        lower->gameObject()->SetActive(false);
                        return upper;
                    }},
        ReleaseCase{"DisableTheJoint",
                    [](Rigidbody*, Rigidbody* lower, BallJoint* joint) {
                        joint->SetEnabled(false);
                        return lower;
                    }},
        ReleaseCase{"DestroyTheJoint",
                    [](Rigidbody* upper, Rigidbody*, BallJoint* joint) {
                        engine::Destroy(joint);
                        return upper;
                    }},
        ReleaseCase{"ConnectNothing",
                    [](Rigidbody*, Rigidbody* lower, BallJoint* joint) {
                        joint->SetConnectedBody(nullptr);
                        return lower;
                    }}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

TEST_F(PhysicsJointTest, ABodyThatComesBackIsHeldWhereItIsThen) {
    Pair();
    Steps(1);
    lower->SetEnabled(false);
    // Moved while its body is off, so the joint cannot pull it back. When the body returns, the
    // bones are 3 apart instead of 1.
    lower->transform()->SetPosition({3, 0, 0});
    Steps(1);
    lower->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Joints(), 1);
    lower->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    Steps(20);
    // Held at the new distance: the burst is shared.
    EXPECT_NEAR(Vector3::Distance(upper->position(), lower->position()), 3.0f, 0.02f);
    // The burst of 4 is shared by two equal bodies, so the upper one follows at 2 and covers 2 *
    // 20 * 0.02 = 0.8.
    EXPECT_NEAR(upper->position().x, 0.8f, 0.05f);
}

// A setting the joint refuses, and what it keeps.
struct RefusedCase {
    std::string name;
    // Gets the joint's own body as well, for the case that tries to connect the joint to itself.
    std::function<void(BallJoint&, Rigidbody& own)> set;
    std::string warning;
};

class PhysicsJointRefusedTest : public PhysicsJointTest,
                                public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PhysicsJointRefusedTest, KeepsItsSettingsAndItsHold) {
    const RefusedCase& c = GetParam();
    Pair();
    Steps(1);
    // Starts after the pair is built and stepped, so that only warnings from the refused call are
    // counted.
    engine::LogCapture capture;
    c.set(*joint, *upper);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, c.warning), 1) << c.name;
    EXPECT_EQ(joint->connectedBody(), lower);
    // Pair never sets the axes or the angle limits, so these are the joint's defaults, and a
    // refused value must leave them as they were.
    EXPECT_EQ(joint->axis(), Vector3(1, 0, 0));
    EXPECT_EQ(joint->swingAxis(), Vector3(0, 1, 0));
    EXPECT_EQ(joint->swing1Limit(), 45);
    EXPECT_EQ(joint->twistLimit(), 20);
    Steps(1);
    EXPECT_EQ(Joints(), 1) << c.name;
}

// NaN fails every comparison, so a range check that only looks for values below 0 or above 180
// would let it through. The parallel swing axis points the opposite way and is not of unit length,
// so the check has to be about direction, not about equal vectors.
INSTANTIATE_TEST_SUITE_P(
    Refused, PhysicsJointRefusedTest,
    ::testing::Values(
        RefusedCase{"NegativeLimit", [](BallJoint& j, Rigidbody&) { j.SetSwing1Limit(-1); },
                    "the swing 1 limit must be from 0 to 180 degrees"},
        RefusedCase{"LimitPastAHalfTurn", [](BallJoint& j, Rigidbody&) { j.SetTwistLimit(181); },
                    "the twist limit must be from 0 to 180 degrees"},
        RefusedCase{"NaNLimit", [](BallJoint& j, Rigidbody&) { j.SetTwistLimit(std::nanf("")); },
                    "the twist limit must be from 0 to 180 degrees"},
        RefusedCase{"ZeroAxis", [](BallJoint& j, Rigidbody&) { j.SetAxis(Vector3::zero()); },
                    "the twist and swing axes must be non-zero and not parallel"},
        RefusedCase{"ParallelSwingAxis",
                    [](BallJoint& j, Rigidbody&) { j.SetSwingAxis({-2, 0, 0}); },
                    "the twist and swing axes must be non-zero and not parallel"},
        RefusedCase{"ItsOwnBody", [](BallJoint& j, Rigidbody& own) { j.SetConnectedBody(&own); },
                    "cannot connect its own object's body"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(PhysicsJointTest, ASceneThatUnloadsLeavesNothingInTheWorld) {
    // Pair runs while the scene is being built, so the bones belong to the scene and should go
    // when it is unloaded.
    engine::SceneManager::Register("Ragdoll", [this](engine::Scene&) { Pair(); });
    engine::Scene* scene = engine::SceneManager::LoadScene("Ragdoll");
    Steps(1);
    PhysicsWorld& world = PhysicsWorld::Get();
    ASSERT_EQ(Joints(), 1);
    ASSERT_EQ(world.bodyCount(), 2);
    auto unload = engine::SceneManager::UnloadSceneAsync(scene);
    // Unloading finishes over later steps. The cap of ten keeps the test from hanging if it never
    // does.
    for (int i = 0; i < 10 && !unload->isDone(); ++i)
        Steps(1);
    ASSERT_TRUE(unload->isDone());
    Steps(1);
    // The bones may be destroyed by now, so the pointers that Pair stored are not touched; the
    // test reads only the world's counts, down to the constraints of the underlying dynamics
    // world.
    EXPECT_EQ(Joints(), 0);
    EXPECT_EQ(world.bodyCount(), 0);
    EXPECT_EQ(world.colliderCount(), 0);
    EXPECT_EQ(world.dynamics().getNumConstraints(), 0);
}

}  // namespace
