// The second joystick: unconnected it never acts; given the player it runs, steers and stops it.

#include "minigames/red_light_green_light/joystick_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "round_fixture.h"
#include "touch/touch.h"

namespace rlgltest {
namespace {

using Lumoworks::MiniGames::RedLightGreenLight::JoystickController;

class JoystickControllerTest : public RoundTest {
  protected:
    // The round laid out but not started, so the player's own joystick is off.
    void SetUp() override {
        RoundTest::SetUp();
        Init(MakeLevel(0));
        player = SpawnedPlayer();
        ASSERT_NE(player, nullptr);
        controller = engine::GameObject::Create("Joystick")->AddComponent<JoystickController>();
    }
    // A press at (500, 500) dragged 2 radii to the right, held for a few frames.
    void PressAndDrag() {
        touch::Touch::SimulateDown(0, {500, 500});
        engine::World::Step();
        touch::Touch::SimulateMove(0, {756, 500});
        Run(0.3f);
    }

    Player* player = nullptr;
    JoystickController* controller = nullptr;
};

TEST_F(JoystickControllerTest, WithoutItsPlayerItNeverActs) {
    controller->ToggleTouchEvents(true);
    PressAndDrag();
    touch::Touch::SimulateUp(0, {756, 500});
    engine::World::Step();
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_EQ(controller->input, engine::Vector2(0, 0));
}

TEST_F(JoystickControllerTest, GivenThePlayerAPressRunsItADragSteersItAndLiftingStopsIt) {
    controller->player = player;
    controller->ToggleTouchEvents(true);
    PressAndDrag();
    EXPECT_EQ(player->characterState, CharacterState::Moving);
    // Beyond full deflection the centre follows the finger to one radius behind it.
    EXPECT_EQ(controller->tmpPos, engine::Vector2(628, 500));
    EXPECT_EQ(controller->input, engine::Vector2(1, 0));
    EXPECT_GT(player->transform()->forward().x, 0.1f) << "steered toward +x";
    touch::Touch::SimulateUp(0, {756, 500});
    engine::World::Step();
    EXPECT_EQ(player->characterState, CharacterState::Frezee);
}

TEST_F(JoystickControllerTest, ASnappedAxisTakesTheSignOfTheDeflection) {
    controller->player = player;
    controller->snapX = true;
    controller->deadZone = 0.1f;
    controller->ToggleTouchEvents(true);
    touch::Touch::SimulateDown(0, {500, 500});
    engine::World::Step();
    touch::Touch::SimulateMove(0, {480, 500});  // 0.16 of a radius to the left
    engine::World::Step();
    EXPECT_EQ(controller->input, engine::Vector2(-1, 0));
    touch::Touch::SimulateMove(0, {510, 500});  // within the dead zone
    engine::World::Step();
    EXPECT_EQ(controller->input, engine::Vector2(0, 0));
}

TEST_F(JoystickControllerTest, DisablingItUnbindsTheFingers) {
    controller->player = player;
    controller->ToggleTouchEvents(true);
    controller->SetEnabled(false);
    PressAndDrag();
    EXPECT_EQ(player->characterState, CharacterState::Idle);
}

}  // namespace
}  // namespace rlgltest
