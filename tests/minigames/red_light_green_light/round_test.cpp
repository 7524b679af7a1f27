// The round's outcome: a win at the finish, the one second chance after the player's first
// death (watched, declined, or without a popup), the second death, and the developer shortcut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/keyboard.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_text.h"
#include "flow/game_service.h"
#include "flow/ragdoll_handler.h"
#include "minigames/red_light_green_light/bullet.h"
#include "presentation/camera_service.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "round_fixture.h"
#include "touch/touch.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace rlgltest {
namespace {

using engine::Time;
using engine::Vector3;

// Play has to come first in a test that kills the player, since Init and Start are what put the
// player on the track.
class RoundOutcomeTest : public RoundTest {
  protected:
    // A round of that many computer runners in a row at the origin, who never stop by themselves.
    void Play(int computerRunners, float countDown = 60) {
        auto level = MakeLevel(computerRunners, {20, 0, 0}, countDown);
        // Replaces the entry from MakeLevel before Init reads it, narrowing the speeds to 4 to 5.
        level->aICharacterDefs = {AICharacterDef{Tuning(-1, 50, 4, 5), 100}};
        Init(level);
        Start();
    }
    float CanvasAlpha() const {
        // Passing true finds the canvas group even when its object is inactive.
        return handler->GetComponentInChildren<engine::CanvasGroup>(true)->alpha();
    }
    // Kills the player where it stands and waits for the second-chance popup.
    Player* KillPlayerAndWaitForThePopup() {
        Player* player = SpawnedPlayer();
        player->Kill(player->transform()->position(), true);
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. The
        // caller gets the dead player back even when the wait of 30 frames times out.
        EXPECT_TRUE(RunUntil([&] { return handler->IsSecondChanceAppearedOnce(); }, 0.5f));
        return player;
    }
};

class WinTest : public RoundOutcomeTest, public ::testing::WithParamInterface<int> {};

TEST_P(WinTest, ReachingTheFinishWinsOnceWithTheFieldSizeOnTheWonMenu) {
    finish->transform()->SetPosition({0, 1, startPosition.z + 3});
    Play(GetParam());
    const int computerRunners = static_cast<int>(ComputerRunners().size());
    ASSERT_EQ(computerRunners, GetParam());
    EXPECT_TRUE(timer->startTimer);
    // The touch is held to the end of the test, so the player is still being steered when the win
    // is raised.
    touch::Touch::SimulateDown(0, {500, 500});
    ASSERT_TRUE(RunUntil([&] { return finish->collisionControl; }, 1));
    const float touched = Time::time();
    EXPECT_FALSE(timer->startTimer) << "the player stopped the timer";
    const float left = timer->timer;

    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }, 1));
    EXPECT_EQ(completions, std::vector<bool>{false});
    const float waited = Time::time() - touched;
    // The win must come between 0.45 and 0.55 s after the touch of the line; the upper bound
    // includes three frames, 0.05 s, for steps that begin on the next frame.
    EXPECT_GE(waited, 0.35f + 0.1f);
    EXPECT_LE(waited, 0.4f + 0.1f + 3 * kFrame);
    EXPECT_EQ(cameras->ActiveVirtualCamera(), wonCamera);
    EXPECT_TRUE(wonCamera->enabled());
    // The won menu has no space after the x, so three computer runners read "x3", while the fail
    // menu writes "x 2".
    EXPECT_EQ(wonMenu->MultiplierText()->text(), "x" + std::to_string(computerRunners))
        << "the spawn count less the player";
    // Two more seconds would expose a second completion, or a timer that went on counting after
    // the win.
    Run(2);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(timer->timer, left);
    EXPECT_FALSE(handler->IsSecondChanceAppearedOnce());
    touch::Touch::SimulateUp(0, {500, 500});
}

// Zero covers a player racing alone, where the multiplier is "x0".
INSTANTIATE_TEST_SUITE_P(Fields, WinTest, ::testing::Values(0, 3),
                         [](const auto& info) { return "Computer" + std::to_string(info.param); });

struct SecondChanceCase {
    const char* name;
    float countDown;
    bool byTheTimer;   // the timer's end kills the player, else it dies 1 s in
    // A lower bound, since the exact value depends on the frames spent before the popup; restarted
    // selects the exact comparison.
    float timerAfter;  // seconds on the timer after the revive
    bool restarted;    // the timer was set again
};

class SecondChanceTest : public RoundOutcomeTest,
                         public ::testing::WithParamInterface<SecondChanceCase> {};

TEST_P(SecondChanceTest, AWatchedVideoRevivesThePlayerWhereItDied) {
    const SecondChanceCase& c = GetParam();
    Play(2, c.countDown);
    Player* first = SpawnedPlayer();
    // Running for 24 frames and standing for 36 moves the place of death away from the start, so a
    // revive at the start position would be noticed.
    first->Move(-1);
    Run(0.4f);
    first->Stop(true);
    Run(0.6f);
    if (c.byTheTimer) {
        ASSERT_TRUE(RunUntil([&] { return first->characterState == CharacterState::Dead; }, 1));
    } else {
        first->Kill(first->transform()->position(), true);
    }
    const Vector3 diedAt = first->transform()->position();
    EXPECT_GT(diedAt.z, startPosition.z + 1) << "it ran a little first";
    // Three frames after the death is too early for the orbit camera. The popup then has 12 more,
    // so it must be up within 15 frames, 0.25 s, of the death.
    Run(0.05f);
    EXPECT_FALSE(deathCamera->enabled()) << "100 ms later";
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(RunUntil([&] { return handler->IsSecondChanceAppearedOnce(); }, 0.2f));

    EXPECT_EQ(Time::timeScale(), 0) << "the game stands while the popup is up";
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(deathCamera->enabled()) << "the orbit is left live";
    EXPECT_EQ(deathCamera->XAxis.InputAxisValue, 0.1f);
    EXPECT_TRUE(completions.empty());
    const float timerBefore = timer->timer;
    const float green = radar->RemainingTimeForRunTheRadar();
    // Run counts unscaled frames, so 60 of them pass although the time scale is 0. The timer and
    // the doll are compared exactly: they may not move at all.
    Run(1);
    EXPECT_EQ(timer->timer, timerBefore);
    EXPECT_EQ(radar->RemainingTimeForRunTheRadar(), green);
    EXPECT_EQ(CanvasAlpha(), 0) << "the mini-game canvas hid";
    const std::string count = handler->playerCountText->text();

    // No frame runs between the tap and the checks on the new player, so the whole revive has to
    // happen inside this call.
    Popup()->OnRetryButtonTap();
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix test.
    EXPECT_EQ(framework.calls.back().rfind("rewarded", 0), 0u);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(handler->IsRespawned());
    EXPECT_NEAR(timer->timer, c.restarted ? 30 : timerBefore, 1e-4f);
    EXPECT_GE(timer->timer, c.timerAfter - 1e-3f);
    EXPECT_TRUE(timer->startTimer);

    Player* second = SpawnedPlayer();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->transform()->position(), diedAt);
    EXPECT_EQ(second->characterState, CharacterState::Idle);
    EXPECT_EQ(handler->CharacterBases().back().get(), second);
    // When the timer ends, both computer runners die with the player: three deaths less the
    // player's leave 2. In the other cases the player died alone, leaving 0.
    EXPECT_EQ(handler->GetDeathCount(), c.byTheTimer ? 2 : 0)
        << "the player's first death no longer counts";
    EXPECT_EQ(handler->playerLeftText->text(), "Players Left:");
    EXPECT_EQ(handler->playerCountText->text(), count) << "the count is not changed";
    EXPECT_EQ(handler->playerFollower->player.get(), second);
    EXPECT_EQ(deathCamera->Follow.get(), second->GetRagdollHandler()->GetBoneByName("root.x"));
    EXPECT_FALSE(deathCamera->enabled());
    EXPECT_EQ(cameras->ActiveVirtualCamera(), idleCamera);
    // The reference turns false once its object is destroyed, so the check does not have to read
    // through the raw pointer.
    engine::Ref<Player> old(first);
    Run(0.5f);
    EXPECT_FALSE(old) << "the dead player's object was destroyed";
    EXPECT_EQ(CanvasAlpha(), 1);
    touch::Touch::SimulateDown(0, {500, 500});
    engine::World::Step();
    EXPECT_EQ(second->characterState, CharacterState::Moving) << "its joystick is on";
    EXPECT_TRUE(completions.empty());
}

// A death 1 s in leaves about 46 of 47 s, still over 45 when the popup appears, and about 10 of 11
// s, which is raised to 30. With 1.5 s the timer runs out half a second after the player stops.
INSTANTIATE_TEST_SUITE_P(
    Timer, SecondChanceTest,
    ::testing::Values(SecondChanceCase{"PlentyLeftIsKept", 47, false, 45, false},
                      SecondChanceCase{"TenLeftBecomesThirty", 11, false, 30, true},
                      SecondChanceCase{"AfterTheTimersEnd", 1.5f, true, 30, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The count goes 1 for the runner, 2 with the player, back to 1 on the revive, and 2 again with
// the second death, which is what the fail menu shows.
TEST_F(RoundOutcomeTest, TheSecondDeathFailsTheLevelCountingOnlyDeathsSinceTheRevive) {
    Play(2);
    auto runners = ComputerRunners();
    ASSERT_EQ(runners.size(), 2u);
    Run(1);
    runners[0]->Kill({}, true);
    KillPlayerAndWaitForThePopup();
    EXPECT_EQ(handler->GetDeathCount(), 2);
    Popup()->OnRetryButtonTap();
    EXPECT_EQ(handler->GetDeathCount(), 1);
    Run(1);

    Player* second = SpawnedPlayer();
    second->Kill(second->transform()->position(), true);
    Run(0.05f);
    EXPECT_TRUE(completions.empty()) << "after 100 ms";
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }, 0.3f));
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(failMenu->MultiplierText()->text(), "x 2") << "the runner and the second death";
    EXPECT_TRUE(deathCamera->enabled());
    EXPECT_EQ(engine::FindObjectsOfType<Lumoworks::PopupSystem::RevealPopup>().size(), 0u)
        << "no second popup";
    Run(1);
    EXPECT_EQ(completions.size(), 1u);
}

// Declining ends in the Skipped state instead of a completion, so the test waits 180 frames at
// normal speed to show that none arrives late.
TEST_F(RoundOutcomeTest, DecliningTheSecondChanceNeverCompletesTheLevel) {
    Play(2);
    Run(1);
    KillPlayerAndWaitForThePopup();
    ASSERT_EQ(Time::timeScale(), 0);
    Run(1.5f);
    Popup()->OnNoThanksButtonPressed();
    EXPECT_EQ(Time::timeScale(), 1);
    Run(3);
    EXPECT_EQ(game->CurrentGameState(), Lumoworks::GameSystem::GameState::Skipped)
        << "the popup skipped the level";
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(handler->IsRespawned());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(RoundOutcomeTest, WithoutAPopupTemplateTheFirstDeathFailsAtNormalSpeed) {
    // Emptied after SetUp has built the popup service, so the service exists but has nothing to
    // make a popup from.
    popups->popupPrefabs.clear();
    Play(2);
    Run(1);
    Player* player = SpawnedPlayer();
    player->Kill(player->transform()->position(), true);
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }, 0.5f));
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "second chance popup could not be made"), 1);
    // Both computer runners are still alive, so the player's death is the only one counted.
    EXPECT_EQ(failMenu->MultiplierText()->text(), "x 1");
    Run(1);
    EXPECT_EQ(completions.size(), 1u);
}

// The time scale is global, so a round disabled while its popup is up would leave everything after
// it standing at 0. No button is pressed here: disabling alone must undo the pause.
TEST_F(RoundOutcomeTest, DisablingTheRoundRestoresTheTimeScale) {
    Play(1);
    Run(1);
    KillPlayerAndWaitForThePopup();
    ASSERT_EQ(Time::timeScale(), 0);
    handler->SetEnabled(false);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(RoundOutcomeTest, ADestroyedRoundNoLongerHearsTheTimer) {
    Play(1, 1);
    Run(0.5f);
    // The timer is on the round's canvas: taken off it, it outlives the round.
    timer->transform()->SetParent(nullptr);
    engine::Destroy(handler->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !timer->startTimer; }, 1)) << "the timer ran out";
    Run(0.5f);
    EXPECT_EQ(engine::FindObjectsOfType<Lumoworks::MiniGames::RedLightGreenLight::Bullet>().size(),
              0u)
        << "nothing was shot";
}

#ifndef NDEBUG
// Compiled without NDEBUG only. One frame with the key down must log a single death message, and
// 12 more are allowed for the shots to empty the list of three runners and the player.
// SpawnedPlayer still returns the player after it has left the list.
TEST_F(RoundOutcomeTest, TheDebugKeyAShootsEveryRunner) {
    Play(3);
    Run(0.5f);
    ASSERT_EQ(handler->CharacterBases().size(), 4u);
    engine::Keyboard::SimulateKeyDown(engine::KeyCode::A);
    engine::World::Step();
    EXPECT_EQ(logs.Count(engine::LogLevel::Info, "Dead"), 1);
    engine::Keyboard::SimulateKeyUp(engine::KeyCode::A);
    Run(0.2f);
    EXPECT_TRUE(handler->CharacterBases().empty());
    EXPECT_EQ(SpawnedPlayer()->characterState, CharacterState::Dead);
}
#endif

}  // namespace
}  // namespace rlgltest
