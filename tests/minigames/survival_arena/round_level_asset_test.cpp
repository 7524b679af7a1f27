// The level asset and its cycles.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "support/world_fixture.h"

namespace arenatest {
namespace {

using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGame;
using CycleData = SurvivalArenaMiniGame::CycleData;

// Checks how a level is read from its asset and which values apply when the asset leaves them out.
// One test loads a full asset by name and compares every field it sets, together with a second
// cycle that gives only its duration. The others make a level or a cycle directly, to pin the
// defaults and the conversion of the firing window. The level type and the five templates must be
// registered before the load, because the asset refers to them by name.
class RoundLevelAssetTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        SurvivalArenaMiniGame::Register();
        // Empty templates are enough, since the tests compare only their names.
        for (const char* name :
             {"ArenaHuman", "ArenaAI", "ArenaTracking", "ArenaPatrolling", "ArenaWandering"})
            engine::Templates::Register(engine::MakeTemplate(name, [](engine::GameObject&) {}));
    }
};

TEST_F(RoundLevelAssetTest, TheLevelReadsItsFieldsAndCycles) {
    // Most values differ from the defaults checked further down, such as a duration of 8 against
    // 10 or 5 patrol targets against 3. A field that is not read therefore shows up as a wrong
    // value.
    engine::Resources::Register("Level", {{"$type", "SurvivalArenaMiniGame"},
                                          {"id", "arena_test"},
                                          {"playerHumanPrefab", "ArenaHuman"},
                                          {"playerAIPrefab", "ArenaAI"},
                                          {"dummyAICount", 2},
                                          {"regularAICount", 3},
                                          {"expertAICount", 4},
                                          {"forceLevelCompleteAICount", 1},
                                          {"fakePlayerAIMultiplierCount", 2.5},
                                          {"trackingEnemyPrefab", "ArenaTracking"},
                                          {"patrollingEnemyPrefab", "ArenaPatrolling"},
                                          {"wanderingEnemyPrefab", "ArenaWandering"},
                                          {"cycleDatas",
                                           {{{"duration", 8},
                                             {"platformChange", 2},
                                             {"obstacleIndex", -2},
                                             {"trackingEnemyCount", 3},
                                             {"fireIntervalRange", {4, 6}},
                                             {"canFireOnPathEnd", false},
                                             {"playerTrackingProbability", 0.7},
                                             {"canTrackContinuously", true},
                                             {"patrollingEnemyCount", 0},
                                             {"patrolTargetCount", 5},
                                             {"isRandomPatrolTarget", false},
                                             {"wanderingEnemyCount", 2}},
                                            {{"duration", 12}}}}});
    // Load is declared for the base level, and the cast gives null if the asset did not produce
    // this type. The assertion after it stops the test before the pointer is used.
    auto level = std::dynamic_pointer_cast<SurvivalArenaMiniGame>(BaseLevel::Load("Level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID(), "arena_test");
    ASSERT_NE(level->PlayerHumanPrefab(), nullptr);
    EXPECT_EQ(level->PlayerHumanPrefab()->name, "ArenaHuman");
    EXPECT_EQ(level->PlayerAIPrefab()->name, "ArenaAI");
    EXPECT_EQ(level->TrackingEnemyPrefab()->name, "ArenaTracking");
    EXPECT_EQ(level->PatrollingEnemyPrefab()->name, "ArenaPatrolling");
    EXPECT_EQ(level->WanderingEnemyPrefab()->name, "ArenaWandering");
    EXPECT_EQ(level->DummyAICount(), 2);
    EXPECT_EQ(level->RegularAICount(), 3);
    EXPECT_EQ(level->ExpertAICount(), 4);
    EXPECT_EQ(level->ForceLevelCompleteAICount(), 1);
    EXPECT_FLOAT_EQ(level->FakePlayerAIMultiplierCount(), 2.5f);
    // Stops the test if a cycle is missing, because both are indexed below.
    ASSERT_EQ(level->CycleDatas().size(), 2u);
    const CycleData& first = level->CycleDatas()[0];
    EXPECT_FLOAT_EQ(first.duration, 8);
    EXPECT_EQ(first.platformChange, 2);
    EXPECT_EQ(first.obstacleIndex, -2);
    EXPECT_EQ(first.trackingEnemyCount, 3);
    EXPECT_FLOAT_EQ(first.fireIntervalRange.x, 4);
    EXPECT_FLOAT_EQ(first.fireIntervalRange.y, 6);
    EXPECT_FALSE(first.canFireOnPathEnd);
    EXPECT_FLOAT_EQ(first.playerTrackingProbability, 0.7f);
    EXPECT_TRUE(first.canTrackContinuously);
    EXPECT_EQ(first.patrollingEnemyCount, 0);
    EXPECT_EQ(first.patrolTargetCount, 5);
    EXPECT_FALSE(first.isRandomPatrolTarget);
    EXPECT_EQ(first.wanderingEnemyCount, 2);
    // This cycle sets nothing but its duration, so the other values must come from the defaults
    // and not from the cycle before it.
    const CycleData& second = level->CycleDatas()[1];
    EXPECT_FLOAT_EQ(second.duration, 12);
    EXPECT_EQ(second.platformChange, -1) << "unset fields keep their defaults";
    EXPECT_EQ(second.obstacleIndex, -1);
    EXPECT_TRUE(second.canFireOnPathEnd);
    // With cycles in the asset, the played ones are simply those: two listed, two played.
    EXPECT_EQ(level->PlayedCycleCount(), 2);
}

// A level that was never loaded has no cycles, yet it reports one to play and hands out a default
// for index 0. Code that runs a round should go through the Played methods, since the plain list
// can be empty.
TEST_F(RoundLevelAssetTest, AnEmptyCycleListPlaysOneDefaultCycle) {
    SurvivalArenaMiniGame level;
    EXPECT_FLOAT_EQ(level.FakePlayerAIMultiplierCount(), 1.5f);
    ASSERT_EQ(level.PlayedCycleCount(), 1);
    const CycleData& played = level.PlayedCycleData(0);
    EXPECT_FLOAT_EQ(played.duration, 10);
    // The -1 is the unset value for both the platform change and the obstacle index.
    EXPECT_EQ(played.platformChange, -1);
    EXPECT_EQ(played.obstacleIndex, -1);
    EXPECT_EQ(played.trackingEnemyCount, 1);
    EXPECT_FLOAT_EQ(played.fireIntervalRange.x, 3);
    EXPECT_FLOAT_EQ(played.fireIntervalRange.y, 10);
    EXPECT_FLOAT_EQ(played.playerTrackingProbability, 0.5f);
    EXPECT_EQ(played.patrolTargetCount, 3);
}

// The fraction of a millisecond is cut off, never rounded: 1.0019 s is 1001.9 ms and becomes 1001,
// where rounding would give 1002. A window under one millisecond, such as 0.0009 s, becomes 0.
TEST_F(RoundLevelAssetTest, TheFiringWindowIsTruncatedToWholeMilliseconds) {
    const struct {
        float seconds;
        int milliseconds;
    } cases[] = {{2.5f, 2500}, {0.0009f, 0}, {10, 10000}, {1.0019f, 1001}, {0, 0}};
    for (const auto& c : cases) {
        CycleData data;
        data.duration = c.seconds;
        EXPECT_EQ(data.DurationMilliseconds(), c.milliseconds) << c.seconds << " s";
    }
}

}  // namespace
}  // namespace arenatest
