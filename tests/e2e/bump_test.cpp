// Bump levels played headless by the bot through touch alone: won by ramming riders off; skipped
// after driving over the edge and declining the second chance; won or failed after a revive by
// a watched video. Each level completes exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "bot_game_fixture.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/player.h"
#include "presentation/camera_service.h"
#include "tools/minigames/bump/bump_strategy.h"
#include "vcam/camera_brain.h"

namespace {

using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
namespace bump = Lumoworks::MiniGames::Bump;

// The first bump level of the game's level set.
constexpr int kBumpLevel = 1;
constexpr const char* kBumpLevelId = "bump_01";
// A seed with which the bot that plays to win does win the level.
constexpr int kSeed = 1;

struct BumpRun {
    const char* name;
    // Falls the bot drives over the edge for before it plays to win.
    int falls;
    bool watchVideos;
    GameState outcome;
    int videos;
    // The game's reports of the level, in order: the round's own outcome once, and a skip after
    // it when the second chance is declined (the refusal fails the round, the popup skips on).
    std::vector<std::string> played;
};

class BumpGameTest : public testsupport::BotGameTest,
                     public ::testing::WithParamInterface<BumpRun> {
  protected:
    void SetUp() override {
        BotGameTest::SetUp();
        engine::Random::InitState(kSeed);
        StartAtLevel(kBumpLevel);
    }

    bump::Player* Player() {
        auto* round = engine::FindObjectOfType<bump::BumpMiniGameHandler>();
        return round ? round->player.get() : nullptr;
    }
    std::vector<std::string> Calls(const char* prefix) {
        std::vector<std::string> calls;
        std::copy_if(framework.calls.begin(), framework.calls.end(), std::back_inserter(calls),
                     [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        return calls;
    }
    std::string LevelId() {
        auto level = Lumo::HasService<LevelService>()
                         ? Lumo::GetService<LevelService>()->CurrentLevel()
                         : nullptr;
        return level ? level->ID() : "";
    }

    static std::string LiveCamera() {
        auto* cameras = Lumo::GetService<Lumoworks::CameraSystem::CameraService>();
        vcam::CameraBrain* brain = cameras ? cameras->MainCameraBrain() : nullptr;
        vcam::VirtualCameraBase* live = brain ? brain->ActiveVirtualCamera() : nullptr;
        return live ? live->gameObject()->name() : "";
    }

    engine::LogCapture logs;
};

TEST_P(BumpGameTest, TheBotPlaysTheLevelToItsOutcomeOnce) {
    const BumpRun& run = GetParam();
    bot.strategy<tools::BumpStrategy>().options().falls = run.falls;
    bot.options().watchVideos = run.watchVideos;
    bot.options().retryFailed = false;
    ASSERT_TRUE(PlayUntil([&] { return State() == GameState::Playing; }));
    ASSERT_EQ(LevelId(), kBumpLevelId);
    for (int frame = 0; frame < 60; ++frame) {
        bot.Update();
        World::Step();
    }
    EXPECT_EQ(LiveCamera(), "PlayerCamera") << "the camera follows the player in play";
    for (int fall = 0; fall < run.falls; ++fall) {
        ASSERT_TRUE(PlayUntil([&] {
            return Player() && Player()->characterState == bump::CharacterState::Dead;
        })) << "fall " << fall + 1 << " over the edge";
        if (fall == 0)
            ASSERT_TRUE(PlayUntil([] { return engine::Time::timeScale() == 0; }))
                << "the game stands still behind the second chance";
        if (run.watchVideos && fall == 0)
            ASSERT_TRUE(PlayUntil([&] {
                return Player() && Player()->characterState != bump::CharacterState::Dead;
            })) << "revived";
        if (!run.watchVideos) break;
    }
    ASSERT_TRUE(PlayUntil([&] { return State() == run.outcome; }));
    ASSERT_EQ(LevelId(), kBumpLevelId) << "the outcome is the bump level's";
    if (run.outcome != GameState::Skipped)
        EXPECT_NE(LiveCamera(), "PlayerCamera") << "the round's end camera takes over";
    if (run.outcome == GameState::Won) {
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(Player()->characterState, bump::CharacterState::Success);
    }
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Calls("played "), run.played);
    EXPECT_EQ(Calls("rewarded ").size(), static_cast<size_t>(run.videos));
    const int saved = Lumo::GetService<LevelService>()->CurrentLevelNumber();
    EXPECT_EQ(saved, run.outcome == GameState::Failed ? kBumpLevel : kBumpLevel + 1);
    // Two more seconds: nothing completes the level again.
    for (int frame = 0; frame < 120; ++frame)
        World::Step();
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "already completed"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BumpGameTest,
    ::testing::Values(
        BumpRun{"RammingRidersOffWins", 0, false, GameState::Won, 0, {"played 1 bump_01 1  ad"}},
        BumpRun{"DrivingOffAndDecliningSkips", 1, false, GameState::Skipped, 0,
                {"played 1 bump_01 0 skipped ad"}},
        BumpRun{"RevivedByAVideoItWins", 1, true, GameState::Won, 1, {"played 1 bump_01 1  ad"}},
        BumpRun{"RevivedAndFallenAgainItFails", 2, true, GameState::Failed, 1,
                {"played 1 bump_01 0  ad"}}),
    [](const ::testing::TestParamInfo<BumpRun>& info) { return std::string(info.param.name); });

}  // namespace
