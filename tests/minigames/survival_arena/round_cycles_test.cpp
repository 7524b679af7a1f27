// The cycles: each one's enemies and their settings, its timeline, and the ways it stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_image.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_patrolling.h"
#include "minigames/survival_arena/enemy_handler_tracking.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/ui_controller.h"
#include "round_fixture.h"

namespace arenatest {
namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;

// Cycle results gather in two parallel lists: completedAt[i] is the game time at which
// completed[i] was reported. Both stay empty unless the test calls Record.
class RoundCyclesTest : public RoundTest {
  protected:
    // Records each cycle's completion with the game time it came at.
    void Record() {
        // Subscribes to the current world's controller, so a test that calls Restart has to call
        // Record again afterwards.
        handler->GetCycleController()->OnCycleCompleted.Subscribe([this](int index) {
            completed.push_back(index);
            completedAt.push_back(engine::Time::time());
        });
    }
    // A snapshot of plain pointers. Waiting conditions call it afresh each frame, because enemies
    // come and go while the world runs.
    std::vector<arena::EnemyHandlerBase*> Enemies() const {
        std::vector<arena::EnemyHandlerBase*> enemies;
        for (const auto& enemy : handler->GetEnemyController()->GetAllEnemies())
            enemies.push_back(enemy.get());
        return enemies;
    }
    // A fresh world for the next case of a table.
    void Restart() {
        // The handler and everything in the level are replaced, so pointers taken earlier must be
        // fetched again. The lists belong to the test object and survive SetUp, hence the clearing
        // by hand.
        TearDown();
        SetUp();
        completions.clear();
        completed.clear();
        completedAt.clear();
    }
    std::vector<int> completed;
    std::vector<float> completedAt;
};

TEST_F(RoundCyclesTest, EnemiesSpawnByKindOnFreeNodesWithTheCycleSettings) {
    CycleData cycle = QuietCycle(30);
    cycle.trackingEnemyCount = 2;
    // With certainty as the probability, both trackers must pick the human.
    cycle.playerTrackingProbability = 1;
    cycle.canTrackContinuously = true;
    cycle.fireIntervalRange = {4, 6};
    cycle.canFireOnPathEnd = false;
    cycle.patrollingEnemyCount = 1;
    cycle.patrolTargetCount = 4;
    cycle.isRandomPatrolTarget = false;
    cycle.wanderingEnemyCount = 1;
    auto level = MakeLevel(0, 1, 0, {cycle});
    AddEnemyTemplates(*level);
    // Init without Start: the enemies appear although the game is not yet being played, and
    // CanCycle is still false at the end.
    Init(level);
    // The first cycle's enemies are there before the round starts.
    ASSERT_TRUE(RunUntil([this] { return Enemies().size() == 4; }, 3));
    const std::vector<arena::EnemyHandlerBase*> enemies = Enemies();
    // Enemies are listed in spawning order: trackers at 0 and 1, the patroller at 2, the wanderer
    // at 3.
    for (int i : {0, 1}) {
        auto* tracking = dynamic_cast<arena::EnemyHandlerTracking*>(enemies[i]);
        ASSERT_NE(tracking, nullptr) << i;
        EXPECT_EQ(tracking->target.get(), handler->GetPlayerHuman()->transform());
        EXPECT_TRUE(tracking->canTrackContinuously);
        EXPECT_FALSE(tracking->canFireOnPathEnd);
        EXPECT_FLOAT_EQ(tracking->fireIntervalRange.x, 4);
        EXPECT_FLOAT_EQ(tracking->fireIntervalRange.y, 6);
    }
    auto* patrolling = dynamic_cast<arena::EnemyHandlerPatrolling*>(enemies[2]);
    ASSERT_NE(patrolling, nullptr);
    // The level has just three patrol points, so asking for four also shows that the count is not
    // cut down to the points available.
    EXPECT_EQ(patrolling->targets.size(), 4u);
    EXPECT_FALSE(patrolling->isRandom);
    EXPECT_NE(dynamic_cast<arena::EnemyHandlerWandering*>(enemies[3]), nullptr);
    for (size_t i = 0; i < enemies.size(); ++i)
        for (size_t j = i + 1; j < enemies.size(); ++j)
            EXPECT_NE(enemies[i]->GetClosestNode(), enemies[j]->GetClosestNode())
                << "each spawn treats the nodes under earlier enemies as taken";
    // Each search logs how many nodes are free. Of 100 nodes, the two players and the first enemy
    // all see 100, giving three such lines; the next enemies see 99, 98 and 97, one line each.
    const int nodes = kGridSide * kGridSide;
    for (int taken = 0; taken < 4; ++taken)
        EXPECT_EQ(logs.Count("NotOccupiedNodes Nodes:" + std::to_string(nodes - taken)),
                  taken == 0 ? 3 : 1)
            << taken << " taken (the two players searched with none taken)";
    EXPECT_FALSE(handler->GetCycleController()->CanCycle);
}

TEST_F(RoundCyclesTest, ATrackingEnemyTargetsAComputerPlayerOrElseAPatrolTarget) {
    // The cases walk down the order of preference when the human is ruled out: a computer player,
    // then a patrol point, then no target.
    const struct {
        int computerPlayers;
        bool patrolTargets;
        const char* expected;  // "ai", "patrol" or "none"
    } cases[] = {{2, true, "ai"}, {0, true, "patrol"}, {0, false, "none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Restart();
        // Must come before Init, which sets up the first cycle and its targets. Restart rebuilds
        // the level, so the points are back for the next case.
        if (!c.patrolTargets) handler->_patrolTargets.clear();
        CycleData cycle = QuietCycle(30);
        cycle.trackingEnemyCount = 1;
        // Zero keeps the human from being chosen, which leaves the fallbacks.
        cycle.playerTrackingProbability = 0;
        cycle.canTrackContinuously = true;
        auto level = MakeLevel(0, c.computerPlayers, 0, {cycle});
        AddEnemyTemplates(*level);
        Init(level);
        ASSERT_TRUE(RunUntil([this] { return Enemies().size() == 1; }, 3));
        auto* tracking = dynamic_cast<arena::EnemyHandlerTracking*>(Enemies()[0]);
        ASSERT_NE(tracking, nullptr);
        const std::string expected = c.expected;
        engine::Transform* target = tracking->target.get();
        if (expected == "ai") {
            // Either of the two computer players may be picked, so the target is looked for among
            // them all.
            bool isAI = false;
            for (const auto& ai : handler->PlayerAis())
                isAI |= ai->transform() == target;
            EXPECT_TRUE(isAI);
        } else if (expected == "patrol") {
            bool isPoint = false;
            for (const auto& point : handler->PatrolTargets())
                isPoint |= point.get() == target;
            EXPECT_TRUE(isPoint);
        } else {
            EXPECT_EQ(target, nullptr);
            // The cycle asks for continuous tracking in all three cases, yet here it must stay
            // off.
            EXPECT_FALSE(tracking->canTrackContinuously) << "set only with a target";
        }
        EXPECT_TRUE(tracking->canFireOnPathEnd);
    }
}

TEST_F(RoundCyclesTest, EachCycleCompletesAfterItsObstaclesAndWindow) {
    // Lowering every obstacle group waits 1 s before the window opens.
    const struct {
        float duration;
        float completesAfter;
    } cases[] = {{2.5f, 3.5f}, {0.0009f, 1.0f}};
    // The first case gives 1 + 2.5 = 3.5 s. In the second the window is shorter than a frame, so
    // just the 1 s wait is left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        Restart();
        // The 30 s second cycle keeps the round going, so the index can move on to 1 with no round
        // result reported.
        InitAndStart(MakeLevel(0, 0, 0, {QuietCycle(c.duration), QuietCycle(30)}));
        Record();
        const float start = engine::Time::time();
        ASSERT_TRUE(RunUntil([this] { return !completed.empty(); }, 6));
        // Frames are 1/60 s long and the start is read just after cycling was seen to begin, so
        // three frames (0.05 s) of slack are allowed.
        EXPECT_NEAR(completedAt[0] - start, c.completesAfter, 3 * kFrame);
        EXPECT_EQ(completed[0], 0);
        EXPECT_EQ(handler->GetCycleController()->CurrentCycleIndex(), 1) << "the next one began";
        EXPECT_TRUE(completions.empty());
    }
}

TEST_F(RoundCyclesTest, ABeamUnderWayWhenTheWindowClosesHoldsTheCycleUntilItEnds) {
    // A patrolling drone without patrol points neither walks nor fires by itself.
    handler->_patrolTargets.clear();
    // The window runs from 1 s to 3 s after the start.
    CycleData cycle = QuietCycle(2);
    cycle.patrollingEnemyCount = 1;
    auto level = MakeLevel(0, 0, 0, {cycle, QuietCycle(30)});
    AddEnemyTemplates(*level);
    InitAndStart(level);
    Record();
    const float start = engine::Time::time();
    Run(1.5f);  // 0.5 s into the window
    ASSERT_EQ(Enemies().size(), 1u);
    arena::EnemyHandlerBase* drone = Enemies()[0];
    // The task is let go rather than awaited, so the test can keep stepping the world while the
    // beam runs.
    drone->Fire({}).Forget();
    // Window closes at 3 s; the beam is lethal from 2.5 s to 4.5 s.
    ASSERT_TRUE(RunUntil([this] { return !completed.empty(); }, 6));
    // Completion follows the beam's end at 4.5 s, not the window's end at 3 s.
    EXPECT_NEAR(completedAt[0] - start, 4.5f, 4 * kFrame);
    EXPECT_FALSE(drone && drone->IsFiring());
}

TEST_F(RoundCyclesTest, CyclesFollowOneAnotherAndThePipsAdvance) {
    // Each cycle takes 1 s for the obstacles plus its 0.5 s window, so all three need about 4.5 s.
    InitAndStart(MakeLevel(0, 0, 0, {QuietCycle(0.5f), QuietCycle(0.5f), QuietCycle(0.5f)}));
    Record();
    auto* ui = handler->GetUIController();
    ASSERT_TRUE(RunUntil([this] { return completed.size() == 1; }, 3));
    // Pip 1 belongs to the second cycle, which is now the current one.
    EXPECT_TRUE(ui->CycleUIHandlers()[1]->currentImage->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([this] { return !completions.empty(); }, 8));
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2}));
    // The recorded flag means failure, so false is a round won.
    EXPECT_FALSE(completions.front());
    Run(0.5f);
    for (const auto& pip : ui->CycleUIHandlers())
        EXPECT_TRUE(pip->completeImage->gameObject()->activeSelf());
    // Long enough for another 1.5 s cycle to complete if one were started.
    Run(3);
    EXPECT_EQ(completed.size(), 3u) << "nothing after the last cycle";
}

TEST_F(RoundCyclesTest, TheFloorChangesAtTheEndOfTheCycle) {
    // The tiles have to be in place before the round is initialised.
    AddTiles(3);
    CycleData cycle = QuietCycle(0.5f);
    // Minus one takes a single tile away.
    cycle.platformChange = -1;
    InitAndStart(MakeLevel(0, 0, 0, {cycle, QuietCycle(30)}));
    Record();
    auto* floor = handler->GetPlatformController();
    EXPECT_EQ(floor->GetActivePlatformCount(), 3);
    const float start = engine::Time::time();
    ASSERT_TRUE(RunUntil([this] { return !completed.empty(); }, 8));
    // 1 s obstacles, 0.5 s window, then 2.5 s blink and 1 s fence of the last tile.
    EXPECT_NEAR(completedAt[0] - start, 5.0f, 3 * kFrame);
    // The count is read some time after the completion. The second cycle leaves the floor as it
    // is, so exactly one tile may be missing.
    Run(1.2f);
    EXPECT_EQ(floor->GetActivePlatformCount(), 2);
}

TEST_F(RoundCyclesTest, ACycleStoppedInItsFloorChangeDoesNotComplete) {
    AddTiles(3);
    CycleData cycle = QuietCycle(0.5f);
    // Two tiles are due, one after the other, so a stop during the first must spare the second.
    cycle.platformChange = -2;
    InitAndStart(MakeLevel(0, 1, 0, {cycle, QuietCycle(30)}));
    Record();
    // Blinking starts at 1 + 0.5 = 1.5 s and lasts 2.5 s, so this lands 1 s into it.
    Run(2.5f);  // blinking the last tile
    Die(*handler->GetPlayerHuman());
    ASSERT_TRUE(RunUntil([this] { return !completions.empty(); }, 3));
    EXPECT_TRUE(completions.front());
    // At 3.5 s a tile, the whole change would have ended 8.5 s after the start. This runs past
    // 10.5 s, so a change still going on would show.
    Run(8);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(completions.size(), 1u);
    // The tile already blinking may or may not go, so both 2 and 3 are accepted.
    EXPECT_GE(handler->GetPlatformController()->GetActivePlatformCount(), 2)
        << "the next tile is not taken";
    EXPECT_EQ(logs.Count("Cycle Stopped!"), 1);
}

TEST_F(RoundCyclesTest, TheHumansDeathInTheWindowRemovesTheEnemiesAndEndsTheCycles) {
    CycleData cycle = QuietCycle(5);
    cycle.wanderingEnemyCount = 2;
    // The second cycle wants enemies too, so setting it up would search for nodes and add to the
    // log.
    auto level = MakeLevel(0, 1, 0, {cycle, cycle});
    AddEnemyTemplates(*level);
    InitAndStart(level);
    Record();
    // Half a second into the 5 s window, with both wanderers out.
    Run(1.5f);
    EXPECT_EQ(Enemies().size(), 2u);
    // Taken after the first cycle's own searches, so any rise from here on comes from a later
    // set-up.
    const int searches = logs.Count("Reachable Nodes:");
    Die(*handler->GetPlayerHuman());
    ASSERT_TRUE(RunUntil([this] { return Enemies().empty(); }, 2));
    // Runs well past 6 s, where the first cycle would have completed.
    Run(8);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(logs.Count("Reachable Nodes:"), searches) << "no second cycle was set up";
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(RoundCyclesTest, ARoundEndedWhileACycleIsSetUpStartsNoMoreCycles) {
    CycleData cycle = QuietCycle(0.5f);
    cycle.wanderingEnemyCount = 3;
    // The first cycle has no enemies, so the drones are first placed between cycles, while the
    // round is running.
    auto level = MakeLevel(0, 1, 0, {QuietCycle(0.5f), cycle, cycle});
    AddEnemyTemplates(*level);
    InitAndStart(level);
    Record();
    ASSERT_TRUE(RunUntil([this] { return !completed.empty(); }, 3));
    Run(2 * kFrame);  // the second cycle is rescanning or placing its drones
    Die(*handler->GetPlayerHuman());
    // Leaves ample time for the two remaining 1.5 s cycles, so their absence from the list means
    // they were not run.
    Run(10);
    EXPECT_EQ(completed, (std::vector<int>{0}));
    // Drones whose placing had already begun must be gone as well.
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace arenatest
