// The game's six arena levels: each names the arena scene and the arena's templates, and every
// cycle stays within what the round and the scene are made for.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/minigames/survival_arena/survival_arena_scene.h"
#include "content/minigames/survival_arena/survival_arena_templates.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "support/world_fixture.h"

namespace arenatest {
namespace {

using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGame;

// The scene's floor and what stands on its first tiles.
constexpr int kTiles = 10;
// The lowest number of tiles a level may leave standing at any point of its cycles.
constexpr int kTilesWithTargetsAndObstacles = 6;
// Valid group indices are 0 to 2. A cycle's obstacleIndex may also be -1 or -2, which name no
// group.
constexpr int kObstacleGroups = 3;

// The parameter is the level's number. Search path, level type and templates are all registered
// before the test body loads a level, because the load depends on them.
class ArenaLevelsTest : public testsupport::WorldTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
        SurvivalArenaMiniGame::Register();
        content::RegisterSurvivalArenaTemplates();
    }
    void TearDown() override {
        // The search paths are global, so they are cleared here to keep them from reaching other
        // tests.
        engine::Resources::ClearSearchPaths();
        WorldTest::TearDown();
    }
    engine::LogCapture logs;
};

TEST_P(ArenaLevelsTest, TheLevelNamesTheArenaAndKeepsEveryCycleInRange) {
    // The leading zero is simply put in front, so 1 becomes "01"; this fits one-digit numbers
    // only.
    const std::string number = "0" + std::to_string(GetParam());
    // The cast gives null for a level of another type as well as for a failed load, so the
    // assertion below covers both.
    auto level = std::dynamic_pointer_cast<SurvivalArenaMiniGame>(
        BaseLevel::Load("survival_arena/Arena" + number));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, ""), 0) << "it reads cleanly";
    EXPECT_EQ(level->ID(), "arena_" + number);
    EXPECT_EQ(level->Scene().ScenePath(), content::kSurvivalArenaScenePath);
    for (const auto& templ :
         {level->PlayerHumanPrefab(), level->PlayerAIPrefab(), level->TrackingEnemyPrefab(),
          level->PatrollingEnemyPrefab(), level->WanderingEnemyPrefab()})
        EXPECT_NE(templ, nullptr);
    EXPECT_EQ(level->FakePlayerAIMultiplierCount(), 1.5f);
    const int players = level->DummyAICount() + level->RegularAICount() + level->ExpertAICount();
    // If the smallest of the three counts is not negative, none is.
    EXPECT_GE(std::min({level->DummyAICount(), level->RegularAICount(), level->ExpertAICount()}),
              0);
    EXPECT_GE(level->ForceLevelCompleteAICount(), 0);
    EXPECT_LT(level->ForceLevelCompleteAICount(), players) << "the computer players start above it";

    ASSERT_FALSE(level->CycleDatas().empty());
    // The floor is carried from cycle to cycle, since each change applies to what the earlier ones
    // left.
    int floor = kTiles;
    for (size_t i = 0; i < level->CycleDatas().size(); ++i) {
        SCOPED_TRACE("cycle " + std::to_string(i));
        const SurvivalArenaMiniGame::CycleData& cycle = level->CycleDatas()[i];
        EXPECT_GT(cycle.duration, 0);
        // Together the three checks give 3 <= x <= y <= 10, so the range is never reversed.
        EXPECT_GE(cycle.fireIntervalRange.x, 3);
        EXPECT_LE(cycle.fireIntervalRange.x, cycle.fireIntervalRange.y);
        EXPECT_LE(cycle.fireIntervalRange.y, 10);
        EXPECT_GE(cycle.playerTrackingProbability, 0);
        EXPECT_LE(cycle.playerTrackingProbability, 1);
        EXPECT_GE(cycle.obstacleIndex, -2);
        EXPECT_LT(cycle.obstacleIndex, kObstacleGroups);
        EXPECT_GE(cycle.trackingEnemyCount, 0);
        EXPECT_GE(cycle.patrollingEnemyCount, 0);
        EXPECT_GE(cycle.wanderingEnemyCount, 0);
        EXPECT_GT(cycle.trackingEnemyCount + cycle.patrollingEnemyCount + cycle.wanderingEnemyCount,
                  0)
            << "a cycle has a drone";
        EXPECT_GE(cycle.patrolTargetCount, 1);
        // The clamp means growth beyond ten tiles is lost, not saved up. From 10, a change of +2
        // stays at 10, and -4 then gives 6, which passes; a further -1 gives 5 and fails.
        floor = std::clamp(floor + cycle.platformChange, 0, kTiles);
        EXPECT_GE(floor, kTilesWithTargetsAndObstacles)
            << "the floor keeps the tiles the patrol targets and obstacles stand on";
    }
}

// The end of Range is exclusive, so this runs levels 1 to 6.
INSTANTIATE_TEST_SUITE_P(SixLevels, ArenaLevelsTest, ::testing::Range(1, 7));

}  // namespace
}  // namespace arenatest
