// Red-light-green-light levels played headless by the bot through touch alone: won by running
// only on green; skipped after running through red and declining the second chance; failed
// after a revive by a watched video and a second shot. Each level completes exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "bot_game_fixture.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "tools/minigames/red_light_green_light/red_light_green_light_strategy.h"

namespace {

using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
namespace rlgl = Lumoworks::MiniGames::RedLightGreenLight;

// Drives whole levels from the main scene by letting the bot play until a polled condition holds,
// then checks the outcome. Game state, level number and player are looked up afresh at each poll,
// because the services and the round may not exist yet while scenes load. The handler calls
// recorded in framework.calls serve as the second witness: their prefixes tell how often a level
// was reported and a video rewarded. Bot options are set before the first wait, so they hold for
// the whole run.
class RedLightGreenLightGameTest : public testsupport::BotGameTest {
  protected:
    void SetUp() override {
        BotGameTest::SetUp();
        StartFrom(content::kMainScenePath);
    }

    bool PlayUntilState(GameState state) {
        return PlayUntil([&] { return State() == state; });
    }
    // Null while no round is in the scene, so conditions polled during play test the result before
    // reading it.
    rlgl::Player* Player() {
        auto* round = engine::FindObjectOfType<rlgl::RedLightGreenLightMiniGameHandler>();
        return round ? round->SpawnedPlayer() : nullptr;
    }
    int Played() {
        // rfind with position 0 can match only at the start of the string, so this counts calls
        // that begin with "played", not those that merely contain it.
        return static_cast<int>(
            std::count_if(framework.calls.begin(), framework.calls.end(),
                          [](const std::string& call) { return call.rfind("played", 0) == 0; }));
    }
    // Numbers count from 0 for the first level; -1 stands for no level service yet, so a wait for
    // level 1 cannot pass early.
    int LevelNumber() {
        return Lumo::HasService<LevelService>()
                   ? Lumo::GetService<LevelService>()->CurrentLevelNumber()
                   : -1;
    }

};

TEST_F(RedLightGreenLightGameTest, RunningOnlyOnGreenWinsAndTheNextLevelStarts) {
    ASSERT_TRUE(PlayUntilState(GameState::Playing));
    ASSERT_TRUE(PlayUntilState(GameState::Won));
    EXPECT_EQ(Player()->characterState, rlgl::CharacterState::Success);
    ASSERT_TRUE(PlayUntil([&] { return LevelNumber() == 1 && State() == GameState::Playing; }))
        << "the bot taps continue and the next level starts";
    EXPECT_EQ(Played(), 1);
    // The whole string must match, including the double space before "ad".
    EXPECT_NE(framework.calls.end(),
              std::find(framework.calls.begin(), framework.calls.end(), "played 0 rlgl_01 1  ad"));
}

TEST_F(RedLightGreenLightGameTest, RunningThroughRedAndDecliningSkipsTheLevel) {
    bot.strategy<tools::RedLightGreenLightStrategy>().options().runThroughRed = true;
    ASSERT_TRUE(PlayUntilState(GameState::Playing));
    ASSERT_TRUE(PlayUntil([&] {
        return Player() && Player()->characterState == rlgl::CharacterState::Dead;
    })) << "the turrets shoot the runner that moves on red";
    // The skip is awaited only after this stop, so the later check for a scale of 1 shows that
    // time was started again.
    ASSERT_TRUE(PlayUntil([] { return engine::Time::timeScale() == 0; }))
        << "the game stands still behind the second chance";
    ASSERT_TRUE(PlayUntilState(GameState::Skipped));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(PlayUntil([&] { return LevelNumber() == 1 && State() == GameState::Playing; }));
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(framework.calls.end(),
              std::find_if(framework.calls.begin(), framework.calls.end(),
                           [](const std::string& c) { return c.rfind("rewarded", 0) == 0; }))
        << "declined without a video";
}

TEST_F(RedLightGreenLightGameTest, ARevivedRunnerShotAgainFailsTheLevel) {
    bot.strategy<tools::RedLightGreenLightStrategy>().options().runThroughRed = true;
    bot.options().watchVideos = true;
    bot.options().retryFailed = false;
    ASSERT_TRUE(PlayUntilState(GameState::Playing));
    // Keeps the address of the runner that was shot; it is only compared later, not dereferenced.
    rlgl::Player* first = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        first = Player();
        return first && first->characterState == rlgl::CharacterState::Dead;
    }));
    // A revive shows as a different player object. The null check matters: a missing player also
    // differs from first and would pass as revived.
    ASSERT_TRUE(PlayUntil([&] { return Player() && Player() != first; })) << "revived";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(State(), GameState::Playing);
    ASSERT_TRUE(PlayUntilState(GameState::Failed)) << "the second shot ends the level";
    // Two shots but one report: the revive in between does not count as a finished level.
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(std::count_if(framework.calls.begin(), framework.calls.end(),
                            [](const std::string& c) { return c.rfind("rewarded", 0) == 0; }),
              1);
    // A failure leaves the level number at 0, where a win or a skip moves it to 1.
    EXPECT_EQ(LevelNumber(), 0);
}

}  // namespace
