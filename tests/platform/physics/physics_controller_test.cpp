/*
 * Each test builds a small level of boxes, sends a character controller through it and checks the
 * collision flags, the grounded state and where the feet end up. Some tests call Move themselves;
 * others attach a Walker, which moves the controller on its own frame update, so the world has to
 * be stepped for anything to happen. A Sinker lowers the floor in the fixed step, which puts floor
 * motion and character motion in the same frame. Expected positions come from box faces, the
 * controller's radius and its skin width, a gap that is kept between the character and what it
 * touches.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "physics/character_controller.h"
#include "physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;
using engine::HasFlag;
using engine::Rigidbody;
using engine::Vector3;
using engine::World;

// Moves its controller each frame by a fixed displacement, as game code applying gravity does.
class Walker : public engine::Component {
  public:
    // The displacement is per frame and not scaled by time, so a test's distances are the frame
    // count times this vector.
    explicit Walker(Vector3 perFrame) : perFrame(perFrame) {}
    void Update() override {
        // The controller is looked up on the same object and used without a check, so a Walker may
        // only be added where a CharacterController already is.
        auto* cc = GetComponent<CharacterController>();
        flags = cc->Move(perFrame);
        // Read after Move, so grounded tells the result of this frame's move and not of the one
        // before.
        grounded = cc->isGrounded();
    }
    Vector3 perFrame;
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
};

// Lowers its kinematic body each fixed step.
class Sinker : public engine::Component {
  public:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        body->MovePosition(body->position() + Vector3(0, -0.05f, 0));
    }
};

class PhysicsControllerTest : public testsupport::WorldTest {
  protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            World::Step(0.02f);
    }
    // The center is the middle of the box and the size its full extent: a floor at y -0.5 with
    // height 1 has its top at y 0, which most tests here rely on.
    static BoxCollider* Block(const char* name, Vector3 center, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A controller of height 2 and radius 0.5 whose feet stand at the position.
    static CharacterController* Character(Vector3 feet) {
        GameObject* go = GameObject::Create("character");
        go->transform()->SetPosition(feet);
        auto* cc = go->AddComponent<CharacterController>();
        // Raising the centre by half the height puts the bottom of the shape at the object's
        // origin, so that position().y can be read as the height of the feet.
        cc->SetCenter({0, 1, 0});
        return cc;
    }
};

TEST_F(PhysicsControllerTest, FallsOntoTheFloorAndStaysASkinWidthAboveIt) {
    Block("floor", {0, -0.5f, 0}, {10, 1, 10});
    CharacterController* cc = Character({0, 1, 0});
    // The feet go from 1 to 0.5 and meet nothing. The next move asks for 2 more, which would end
    // at -1.5, so the floor has to cut it short.
    EXPECT_EQ(cc->Move({0, -0.5f, 0}), CollisionFlags::None);
    EXPECT_FALSE(cc->isGrounded());
    CollisionFlags flags = cc->Move({0, -2, 0});
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, cc->skinWidth(), 2e-3f);
    EXPECT_EQ(cc->Move(Vector3::zero()), CollisionFlags::None) << "no move touches nothing";
}

TEST_F(PhysicsControllerTest, FlagsSayWhereTheMoveTouched) {
    Block("floor", {0, -0.5f, 0}, {20, 1, 20});
    Block("ceiling", {0, 3, 0}, {20, 1, 20});  // its underside at 2.5
    Block("wall", {2, 1, 0}, {1, 2, 20});      // its face at 1.5
    struct Case {
        Vector3 motion;
        CollisionFlags expected;
    };
    // Feet at 0.2 put the head at 2.2, 0.3 below the ceiling, and the side at x 0.5, a full unit
    // from the wall. Motions of 1 down, 1 up and 2 sideways therefore overshoot their gaps, while
    // half a unit to the left stays clear of everything.
    const Case cases[] = {{{0, -1, 0}, CollisionFlags::Below},
                          {{0, 1, 0}, CollisionFlags::Above},
                          {{2, 0, 0}, CollisionFlags::Sides},
                          {{2, -1, 0}, CollisionFlags::Sides | CollisionFlags::Below},
                          {{-0.5f, 0, 0}, CollisionFlags::None}};
    for (const Case& c : cases) {
        CharacterController* cc = Character({0, 0.2f, 0});
        // Without a step offset the controller has no climbing to do, so the flags follow from the
        // given motion alone.
        cc->SetStepOffset(0);
        EXPECT_EQ(cc->Move(c.motion), c.expected) << c.motion.x << " " << c.motion.y;
        engine::Destroy(cc->gameObject());
        // The step after Destroy lets the removal take effect before the next case puts a
        // character at the same spot.
        World::Step(0.02f);
    }
}

TEST_F(PhysicsControllerTest, SlidesAlongAWall) {
    Block("floor", {0, -0.5f, 0}, {20, 1, 20});
    Block("wall", {1.5f, 1, 0}, {1, 2, 20});  // its face at x = 1
    CharacterController* cc = Character({0, 0.08f, 0});
    bool sides = false;
    // Gathered over all moves, because the first ones do not reach the wall yet: the side starts
    // at x 0.5 and the face is at 1.
    for (int i = 0; i < 40; ++i)
        sides |= HasFlag(cc->Move({0.1f, -0.02f, 0.1f}), CollisionFlags::Sides);
    Vector3 p = cc->transform()->position();
    EXPECT_TRUE(sides);
    EXPECT_NEAR(p.x, 1 - 0.5f - cc->skinWidth(), 2e-3f) << "against the wall";
    // Forty moves of 0.1 along z add up to 4, although x was stopped early.
    EXPECT_NEAR(p.z, 4, 0.01f) << "the sideways part of the motion is kept";
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(PhysicsControllerTest, WalksAcrossTheSeamsOfATiledFloorAndUpASmallStep) {
    // Ten unit tiles centred at x 0 to 9 cover -0.5 to 9.5, and the step begins exactly where they
    // end. A controller that caught on an inner edge would stop short of the wall.
    for (int i = 0; i < 10; ++i)
        Block("tile", {static_cast<float>(i), -0.5f, 0}, {1, 1, 1});
    Block("step", {12.5f, -0.4f, 0}, {6, 1, 1});  // 0.1 higher than the tiles
    Block("wall", {16, 0.5f, 0}, {1, 3, 1});
    CharacterController* cc = Character({0, 0.08f, 0});
    // The moves ask for 90 * 0.2 = 18 along x, more than the way to the wall, so the run ends
    // pressed against it.
    for (int i = 0; i < 90; ++i)
        cc->Move({0.2f, -0.05f, 0});
    Vector3 p = cc->transform()->position();
    // The wall's face is at 16 - 0.5; the controller's radius and its skin width come off that.
    EXPECT_NEAR(p.x, 16 - 0.5f - 0.5f - cc->skinWidth(), 2e-3f);
    EXPECT_NEAR(p.y, 0.1f + cc->skinWidth(), 2e-3f) << "stands on the step";
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(PhysicsControllerTest, RidesASinkingKinematicTileAndFallsWhenItIsGone) {
    GameObject* tile = Block("tile", {0, -0.5f, 0}, {4, 1, 4})->gameObject();
    tile->AddComponent<Rigidbody>()->SetIsKinematic(true);
    CharacterController* cc = Character({0, 0.08f, 0});
    // Its own fall per frame is slower than the tile sinks: only riding keeps it down.
    auto* walker = cc->gameObject()->AddComponent<Walker>(Vector3(0, -0.01f, 0));
    Frames(2);
    // The tile may start to sink only once the character stands on it, since it is the standing
    // contact that carries the character down.
    ASSERT_TRUE(walker->grounded);
    tile->AddComponent<Sinker>();
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_TRUE(walker->grounded) << "frame " << i;
        // The tile is 1 high, so its top lies half a unit above its position. It is read anew each
        // frame because the tile keeps moving.
        float top = tile->transform()->position().y + 0.5f;
        ASSERT_NEAR(cc->transform()->position().y, top + cc->skinWidth(), 3e-3f) << i;
    }
    float before = cc->transform()->position().y;
    tile->SetActive(false);
    Frames(5);
    EXPECT_FALSE(walker->grounded);
    // With the tile inactive nothing carries the character any more: five frames of its own 0.01
    // fall make 0.05.
    EXPECT_NEAR(cc->transform()->position().y, before - 5 * 0.01f, 1e-4f);
}

TEST_F(PhysicsControllerTest, RidesAFloorMovedSidewaysByItsTransform) {
    GameObject* raft = Block("raft", {0, -0.5f, 0}, {4, 1, 4})->gameObject();
    CharacterController* cc = Character({0, 0.08f, 0});
    auto* walker = cc->gameObject()->AddComponent<Walker>(Vector3(0, -0.05f, 0));
    Frames(2);
    for (int i = 0; i < 10; ++i) {
        // The raft has no Rigidbody, so its motion shows in its transform alone. Ten shifts of
        // 0.05 take it to x 0.5.
        raft->transform()->Translate({0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_TRUE(walker->grounded);
    // The tolerance leaves room for the character to trail the raft by one frame's shift of 0.05.
    EXPECT_NEAR(cc->transform()->position().x, raft->transform()->position().x, 0.06f);
}

TEST_F(PhysicsControllerTest, SimpleMoveFallsUnderGravityAndMovesAtTheSpeed) {
    Block("floor", {0, -0.5f, 0}, {20, 1, 20});
    CharacterController* cc = Character({0, 3, 0});
    for (int i = 0; i < 60; ++i) {
        World::Step(0.02f);
        // SimpleMove takes a speed, not a displacement: 1 along x over 60 frames of 0.02 gives
        // 1.2. The 7 along y must have no effect, or the character would not end up on the floor.
        cc->SimpleMove({1, 7, 0});
    }
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, cc->skinWidth(), 2e-3f);
    EXPECT_NEAR(cc->transform()->position().x, 60 * 0.02f, 1e-3f);
    EXPECT_NEAR(cc->velocity().x, 1, 1e-3f);
}

TEST_F(PhysicsControllerTest, IgnoresTriggersItsOwnHierarchyAndIgnoredLayers) {
    Block("zone", {2, 1, 0}, {1, 2, 1})->SetIsTrigger(true);
    Block("ghost", {4, 1, 0}, {1, 2, 1})->gameObject()->SetLayer(9);
    CharacterController* cc = Character({0, 0, 0});
    GameObject* arm = GameObject::Create("arm", cc->transform());
    // A unit box at x 0.6 reaches from 0.1 to 1.1 and so cuts into the controller's own radius of
    // 0.5. If the child counted as an obstacle, the move would be blocked from the start.
    arm->transform()->SetLocalPosition({0.6f, 1, 0});
    arm->AddComponent<BoxCollider>();
    cc->gameObject()->SetLayer(8);
    engine::Physics::IgnoreLayerCollision(8, 9);
    // This box is solid, outside the hierarchy and not on layer 9, so it alone may stop the move
    // of 10, at its face at x 6.5.
    Block("wall", {7, 1, 0}, {1, 2, 1});
    cc->Move({10, 0, 0});
    EXPECT_NEAR(cc->transform()->position().x, 6.5f - 0.5f - cc->skinWidth(), 2e-3f);
}

TEST_F(PhysicsControllerTest, ADisabledControllerDoesNotMoveAndSaysSoOnce) {
    engine::LogCapture log;
    CharacterController* cc = Character({0, 0, 0});
    cc->SetEnabled(false);
    cc->Move({1, 0, 0});
    // The second refused move is there to show that the warning is not repeated.
    cc->Move({1, 0, 0});
    EXPECT_EQ(cc->transform()->position(), Vector3::zero());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "inactive controller"), 1);
}

TEST_F(PhysicsControllerTest, RigidBodiesBumpIntoTheController) {
    Character({0, 0, 0});
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 4, 0});
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<Rigidbody>();
    // Two seconds of falling and settling. The head is at y 2 and the ball's radius is 0.5, so its
    // centre comes to rest at 2.5.
    Frames(100);
    EXPECT_NEAR(ball->transform()->position().y, 2.5f, 0.05f) << "resting on its head";
}

}  // namespace
