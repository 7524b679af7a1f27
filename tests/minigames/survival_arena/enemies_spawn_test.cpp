// Drones placed on the round's free nodes: when the nodes run out, the drones left over are
// skipped and the cycle goes on.

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "nav/astar_path.h"
#include "nav/graph_node.h"
#include "round_fixture.h"

namespace arenatest {
namespace {

TEST_F(RoundTest, DronesBeyondTheFreeNodesAreSkippedAndTheCycleGoesOn) {
    // Two walkable cells.
    astar->gridGraph.sampler = [](engine::Vector3 p) {
        return nav::NodeSample{p.z == 0.5f && (p.x == 0.5f || p.x == 1.5f), 0.0f};
    };
    astar->Scan();
    CycleData cycle = QuietCycle(0.5f);
    cycle.wanderingEnemyCount = 3;
    auto level = MakeLevel(0, 0, 0, {cycle});
    AddEnemyTemplates(*level);
    InitAndStart(level);
    auto* enemies = handler->GetEnemyController();
    ASSERT_TRUE(RunUntil([&] { return logs.Contains("the enemy is skipped"); }, 3));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "no free node for ArenaTestWandering"), 1);
    const auto& spawned = enemies->GetAllEnemies();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NE(spawned[0]->GetClosestNode(), spawned[1]->GetClosestNode());
    ASSERT_TRUE(RunUntil([this] { return !completions.empty(); }, 15));
    EXPECT_EQ(completions, std::vector<bool>{false});
}

}  // namespace
}  // namespace arenatest
