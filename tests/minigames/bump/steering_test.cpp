// The player's finger joystick: binding a moment after play starts, the deflection with its
// trailing origin, dead zone and snaps, and how the drags steer, turn and stop the player.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "physics/rigidbody.h"
#include "presentation/menu_service.h"
#include "round_fixture.h"
#include "support/ui_fixture.h"
#include "touch/finger.h"
#include "touch/touch.h"

namespace bumptest {
namespace {

using engine::Vector2;
using engine::Vector3;
using touch::Touch;

// Steers the player with simulated touches and reads back the joystick's values and the player's
// state, heading and velocity. Play starts a round and waits until the fingers are bound. Drag
// then presses and moves, Move carries the same finger on, and Lift releases it, with a frame run
// after each touch event. The parameterized test at the end uses the same steps to compare the
// deflection with a table of drags, dead zones and snaps.
constexpr Vector2 kPress{600, 400};
// The drags are written as multiples of this, so one kRadius is a full deflection and 64 pixels
// read as 0.5 while the canvas scale is 1.
constexpr float kRadius = 128;

class SteeringTest : public RoundTest {
  protected:
    // Play with the fingers bound.
    void Play() {
        InitAndStart(MakeLevel(1, 1));
        // The extra frame carries the clock past the delay, so the fingers are bound before the
        // first touch arrives.
        Run(CharacterJoystickController::kActivationDelay + kFrame);
        player = ThePlayer();
    }
    // A finger down at the press point, moved by `drag` pixels, one frame each.
    void Drag(Vector2 drag) {
        Touch::SimulateDown(0, kPress);
        Run(kFrame);
        Move(drag);
    }
    void Move(Vector2 drag) {
        // The offset counts from the press point, not from the finger's last position. Calling
        // Move again with the same value holds the finger still for another frame.
        Touch::SimulateMove(0, kPress + drag);
        Run(kFrame);
    }
    void Lift() {
        Touch::SimulateUp(0, kPress);
        Run(kFrame);
    }
    Vector3 Velocity() const { return player->rb()->velocity(); }

    // Null until Play or the test itself fills it, which has to happen after the round has
    // started. Velocity reads through it.
    Player* player = nullptr;
};

TEST_F(SteeringTest, TheFingersAreBoundAQuarterSecondAfterPlayStarts) {
    InitAndStart(MakeLevel(1, 1));
    player = ThePlayer();
    Run(0.2f);
    // The press and the move take a frame each, so at 60 frames a second the drag ends near 0.233
    // s, still short of the quarter second. The lift and the next 0.05 s bring the clock to about
    // 0.3 s.
    Drag({kRadius, 0});
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    Lift();
    Run(0.05f);
    Drag({kRadius, 0});
    EXPECT_EQ(player->characterState, CharacterState::Moving);
    EXPECT_EQ(joystick->joystickValue, Vector3(1, 0, 0));
}

TEST_F(SteeringTest, AFullDragMovesAlongTheOldHeadingThenTurnsTheRiderToTheDrag) {
    Play();
    ASSERT_GT(Vector3::Dot(player->transform()->forward(), Vector3::forward()), 0.999f);
    const float spin = player->ball->transform()->localEulerAngles().x;
    Drag({2 * kRadius, 0});
    // The velocity is set along the heading from before the turn, scaled by the frame time.
    const float frameSpeed = engine::Time::deltaTime() * 420;
    EXPECT_NEAR(frameSpeed, 7, 1e-3f);
    EXPECT_NEAR(player->rb()->velocity().z, frameSpeed, 0.5f) << "the old heading, +z";
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::right()), 0.999f);
    EXPECT_EQ(player->toRotation, player->transform()->rotation());
    EXPECT_EQ(player->currentSpeed, 1);
    EXPECT_TRUE(player->anim->GetBool("Run"));
    EXPECT_FALSE(player->anim->GetBool("Idle"));
    EXPECT_NE(player->ball->transform()->localEulerAngles().x, spin) << "the ball rolls";
    // The finger stays where it is. The second frame is needed because the first one set the
    // velocity before turning the rider.
    Move({2 * kRadius, 0});
    EXPECT_NEAR(Velocity().x, frameSpeed, 0.5f) << "now along +x";
    EXPECT_NEAR(Velocity().z, 0, 0.5f);
}

TEST_F(SteeringTest, TheScreenAxesSteerAlongWorldXAndZ) {
    Play();
    Drag({0, -kRadius});
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::back()), 0.999f);
    // Both offsets are one radius long, so the joystick's origin has not trailed and this is a
    // pure deflection to the left.
    Move({-kRadius, 0});
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::left()), 0.999f);
}

TEST_F(SteeringTest, ADragShorterThanATenthOfTheRadiusNeitherTurnsNorMoves) {
    Play();
    const engine::Quaternion heading = player->transform()->rotation();
    // This is 10.24 pixels, under the threshold of 12.8. The later move of 0.12 radii is 15.36
    // pixels and passes it.
    Drag({0.08f * kRadius, 0});
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_EQ(player->transform()->rotation(), heading);
    EXPECT_EQ(player->currentSpeed, 0);
    EXPECT_LT(Velocity().magnitude(), 0.01f);
    Move({0.12f * kRadius, 0});
    EXPECT_EQ(player->characterState, CharacterState::Moving);
}

TEST_F(SteeringTest, LiftingTheFingerStopsTheRiderOverAThirdOfASecond) {
    Play();
    Drag({kRadius, 0});
    Move({kRadius, 0});
    ASSERT_GT(Velocity().magnitude(), 3);
    Lift();
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_TRUE(player->anim->GetBool("Idle"));
    EXPECT_FALSE(player->anim->GetBool("Run"));
    EXPECT_TRUE(player->stopSequence.IsActive());
    // The stop already began in the frame of the lift, so one more full duration brings the
    // sequence to its end.
    Run(Player::kStopDuration);
    EXPECT_FALSE(player->stopSequence.IsActive());
    EXPECT_LT(Velocity().magnitude(), 0.01f);
}

TEST_F(SteeringTest, APausedPlayerTurnsButKeepsItsVelocity) {
    Play();
    Drag({kRadius, 0});
    player->moveActive = false;
    // The drag left a velocity of about 7. Clearing it means that speed found after the next move
    // would have come from that move.
    player->rb()->SetVelocity(Vector3::zero());
    Move({0, kRadius});
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::forward()), 0.999f);
    EXPECT_LT(Velocity().magnitude(), 0.3f);
}

TEST_F(SteeringTest, AFingerThatStartedOverTheInterfaceDoesNotSteer) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Hud")
                       ->AddComponent<engine::Canvas>();
    // The box reaches 50 pixels to either side of the press point. The drag ends 128 pixels away,
    // outside it, so what counts is where the finger went down.
    uitest::MakeBox("Button", canvas->transform(), kPress.x - 50, kPress.y - 50, 100, 100)
        ->gameObject()
        ->AddComponent<engine::Image>();
    Play();
    Drag({kRadius, 0});
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_EQ(joystick->joystickValue, Vector3());
    // The rider gets a speed by hand, so there is something to stop when the finger lifts.
    player->rb()->SetVelocity({2, 0, 0});
    Lift();
    EXPECT_FALSE(player->stopSequence.IsActive()) << "nor stops";
}

TEST_F(SteeringTest, ARadiusOfZeroGivesNoInput) {
    Play();
    // Dividing the drag by a zero radius has no finite result, so the input is expected to stay at
    // zero.
    joystick->radius = 0;
    Drag({kRadius, 0});
    EXPECT_EQ(joystick->input, Vector2(0, 0));
    EXPECT_EQ(player->characterState, CharacterState::Idle);
}

TEST_F(SteeringTest, TheDeflectionIsInCanvasUnitsOfTheMenus) {
    Play();
    // With two pixels to a canvas unit, the 128 pixel drag is 64 units, half of the radius.
    Lumoworks::Lumo::GetService<Lumoworks::MenuSystem::MenuService>()->Canvas()->SetScaleFactor(2);
    Drag({kRadius, 0});
    uitest::ExpectNear(joystick->input, {0.5f, 0});
}

struct DeflectionCase {
    const char* name;
    Vector2 drag;  // radii
    float deadZone;
    bool snapX;
    bool snapY;
    Vector2 input;
    Vector2 originMoved;  // radii
};

void PrintTo(const DeflectionCase& c, std::ostream* os) {
    *os << c.name;
}

class DeflectionTest : public SteeringTest, public ::testing::WithParamInterface<DeflectionCase> {};

// The deflection is capped at length 1 and the origin takes up the rest. A drag of (3, 4) radii
// has length 5, so the input is (0.6, 0.8) and the origin moves the other 4 radii along it, by
// (2.4, 3.2).
TEST_P(DeflectionTest, TheInputIsTheDragInRadiiWithTheOriginTrailingBeyondOne) {
    const DeflectionCase& c = GetParam();
    Play();
    joystick->deadZone = c.deadZone;
    joystick->snapX = c.snapX;
    joystick->snapY = c.snapY;
    Drag(c.drag * kRadius);
    uitest::ExpectNear(joystick->input, c.input);
    uitest::ExpectNear(joystick->tmpPos, kPress + c.originMoved * kRadius, 0.01f);
    uitest::ExpectNear(static_cast<Vector2>(joystick->joystickValue), c.input);
}

// Snapping works on one axis at a time: with snapX alone, (-0.4, 0.3) becomes (-1, 0.3), which is
// longer than 1. An axis at 0 stays at 0 even when it snaps.
INSTANTIATE_TEST_SUITE_P(
    Deflections, DeflectionTest,
    ::testing::Values(
        DeflectionCase{"Within", {0.5f, 0}, 0, false, false, {0.5f, 0}, {0, 0}},
        DeflectionCase{"Full", {1, 0}, 0, false, false, {1, 0}, {0, 0}},
        DeflectionCase{"Beyond", {0, 3}, 0, false, false, {0, 1}, {0, 2}},
        DeflectionCase{"Diagonal", {3, 4}, 0, false, false, {0.6f, 0.8f}, {2.4f, 3.2f}},
        DeflectionCase{"InTheDeadZone", {0.2f, 0}, 0.3f, false, false, {0, 0}, {0, 0}},
        DeflectionCase{"SnappedX", {-0.4f, 0.3f}, 0, true, false, {-1, 0.3f}, {0, 0}},
        DeflectionCase{"SnappedBoth", {0.4f, 0}, 0, true, true, {1, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SnapFloatTest, TheSignOrZero) {
    EXPECT_EQ(CharacterJoystickController::SnapFloat(0.2f), 1);
    EXPECT_EQ(CharacterJoystickController::SnapFloat(-3), -1);
    EXPECT_EQ(CharacterJoystickController::SnapFloat(0), 0);
}

}  // namespace
}  // namespace bumptest
