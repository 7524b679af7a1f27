// Arena levels played headless by the bot through touch alone: won by outlasting every cycle,
// won once the computer players are down to the level's threshold, failed by walking off a side
// of the floor and then retried or skipped. Each round completes its level exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bot_game_fixture.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "flow/level_service.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "tools/minigames/survival_arena/survival_arena_strategy.h"

namespace {

using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
namespace arena = Lumoworks::MiniGames::SurvivalArena;

// How a round the bot plays to survive ends.
enum class Ending {
    LastCycle,  // every cycle completed, more computer players alive than the threshold
    Threshold,  // before the last cycle completes, the computer players down to the threshold
};

struct ArenaRun {
    const char* name;
    // The level's place in the game's level set, and its id.
    int level;
    const char* levelId;
    int seed;
    // Rounds the bot walks off a side in before it plays to survive.
    int falls = 0;
    bool retryFailed = true;
    GameState outcome = GameState::Won;
    // How the round played to survive ends, where that is what the run shows.
    std::optional<Ending> ending;
    // The game's reports of the level, in order.
    std::vector<std::string> played;
};

void PrintTo(const ArenaRun& run, std::ostream* out) {
    *out << run.name;
}

class SurvivalArenaGameTest : public testsupport::BotGameTest,
                              public ::testing::WithParamInterface<ArenaRun> {
  protected:
    void SetUp() override {
        BotGameTest::SetUp();
        engine::Random::InitState(GetParam().seed);
        StartAtLevel(GetParam().level);
    }

    static arena::SurvivalArenaMiniGameHandler* Round() {
        return engine::FindObjectOfType<arena::SurvivalArenaMiniGameHandler>();
    }
    static arena::PlayerHuman* Human() {
        arena::SurvivalArenaMiniGameHandler* round = Round();
        return round ? round->GetPlayerHuman() : nullptr;
    }
    static int LivingAIs(const arena::SurvivalArenaMiniGameHandler& round) {
        const auto& ais = round.PlayerAis();
        return static_cast<int>(std::count_if(ais.begin(), ais.end(),
                                              [](const auto& ai) { return ai && !ai->IsDead(); }));
    }
    std::vector<std::string> Calls(const char* prefix) {
        std::vector<std::string> calls;
        std::copy_if(framework.calls.begin(), framework.calls.end(), std::back_inserter(calls),
                     [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        return calls;
    }
    static std::string LevelId() {
        auto level = Lumo::HasService<LevelService>()
                         ? Lumo::GetService<LevelService>()->CurrentLevel()
                         : nullptr;
        return level ? level->ID() : "";
    }
    // Plays until a round of the level is in play, and counts the cycles it completes.
    void PlayUntilARoundIsOn() {
        ASSERT_TRUE(PlayUntil([&] { return State() == GameState::Playing && Human(); }));
        ASSERT_EQ(LevelId(), GetParam().levelId);
        cyclesCompleted = 0;
        Round()->GetCycleController()->OnCycleCompleted.Subscribe(
            [this](int) { ++cyclesCompleted; });
    }

    int cyclesCompleted = 0;
    engine::LogCapture logs;
};

TEST_P(SurvivalArenaGameTest, TheBotPlaysTheLevelToItsOutcomeOnce) {
    const ArenaRun& run = GetParam();
    bot.strategy<tools::SurvivalArenaStrategy>().options().falls = run.falls;
    bot.options().retryFailed = run.retryFailed;
    for (int fall = 0; fall < run.falls; ++fall) {
        PlayUntilARoundIsOn();
        ASSERT_TRUE(PlayUntil([&] { return Human()->IsDead(); })) << "fall " << fall + 1;
        const engine::Vector3 at = Human()->transform()->position();
        EXPECT_LT(at.y, -1) << "it fell off the floor";
        EXPECT_GT(std::abs(at.x), 6) << "over a side";
        ASSERT_TRUE(PlayUntil([&] { return State() == GameState::Failed; }));
        ASSERT_EQ(LevelId(), run.levelId) << "the failure is the arena level's";
    }
    if (run.outcome == GameState::Skipped) {
        ASSERT_TRUE(PlayUntil([&] { return State() == GameState::Skipped; }));
    } else {
        PlayUntilARoundIsOn();
        ASSERT_TRUE(PlayUntil([&] { return State() == run.outcome; }));
        ASSERT_EQ(LevelId(), run.levelId) << "the outcome is the arena level's";
        arena::SurvivalArenaMiniGameHandler* round = Round();
        ASSERT_NE(round, nullptr);
        EXPECT_FALSE(round->GetPlayerHuman()->IsDead());
        const int threshold = round->CurrentLevel()->ForceLevelCompleteAICount();
        const int cycles = round->GetCycleController()->TotalCycleCount();
        if (run.ending == Ending::LastCycle) {
            EXPECT_EQ(cyclesCompleted, cycles);
            EXPECT_GT(LivingAIs(*round), threshold);
        } else if (run.ending == Ending::Threshold) {
            EXPECT_LT(cyclesCompleted, cycles);
            EXPECT_LE(LivingAIs(*round), threshold);
        }
    }
    EXPECT_EQ(Calls("played "), run.played);
    // Two more seconds: nothing completes the level again.
    for (int frame = 0; frame < 120; ++frame)
        World::Step();
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "already completed"), 0);
    const int saved = Lumo::GetService<LevelService>()->CurrentLevelNumber();
    EXPECT_EQ(saved, run.level + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SurvivalArenaGameTest,
    ::testing::Values(ArenaRun{.name = "OutlastingEveryCycleWins",
                               .level = 2,
                               .levelId = "arena_01",
                               .seed = 1,
                               .outcome = GameState::Won,
                               .ending = Ending::LastCycle,
                               .played = {"played 2 arena_01 1  ad"}},
                      ArenaRun{.name = "TheComputerPlayersDownToTheThresholdWin",
                               .level = 17,
                               .levelId = "arena_06",
                               .seed = 1,
                               .outcome = GameState::Won,
                               .ending = Ending::Threshold,
                               .played = {"played 17 arena_06 1  ad"}},
                      ArenaRun{.name = "WalkingOffAndRetryingWins",
                               .level = 2,
                               .levelId = "arena_01",
                               .seed = 1,
                               .falls = 1,
                               .outcome = GameState::Won,
                               .played = {"played 2 arena_01 0  ad", "played 2 arena_01 1  ad"}},
                      // The round's failure, then the failed menu's skip.
                      ArenaRun{
                          .name = "WalkingOffAndSkippingSkips",
                          .level = 2,
                          .levelId = "arena_01",
                          .seed = 1,
                          .falls = 1,
                          .retryFailed = false,
                          .outcome = GameState::Skipped,
                          .played = {"played 2 arena_01 0  ad", "played 2 arena_01 0 skipped ad"}}),
    [](const ::testing::TestParamInfo<ArenaRun>& info) { return std::string(info.param.name); });

}  // namespace
