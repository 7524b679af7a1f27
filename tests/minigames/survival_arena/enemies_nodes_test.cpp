// The graph node under a drone, and when there is none.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "enemies_fixture.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "nav/astar_path.h"
#include "nav/graph_node.h"

namespace arenatest {
namespace {

using engine::Vector3;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerWandering;

// Each case changes the graph once the drone already stands on it, so the lookup has to read the
// graph as it is now and not a node remembered from the placement.
struct NodeCase {
    const char* name;
    std::function<void(nav::AstarPath&)> change;  // after the drone is placed
    bool found;
};

std::ostream& operator<<(std::ostream& os, const NodeCase& c) {
    return os << c.name;
}

class ClosestNodeTest : public EnemyTest, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(ClosestNodeTest, IsTheWalkableNodeUnderTheDroneOrNone) {
    const NodeCase& c = GetParam();
    // Deliberately off the centre of a cell: the nearest node is 0.2 m away in x and 0.1 m in z,
    // at (2.5, -1.5). Returning the drone's own position would fail.
    auto* drone = MakeDrone<EnemyHandlerWandering>(Vector3(2.3f, 0, -1.6f));
    c.change(*astar);
    // The step lets the change take effect, the destroyed path-finding object included, before the
    // node is looked up.
    engine::World::Step();
    nav::GraphNode* node = drone->GetClosestNode();
    if (!c.found) {
        EXPECT_EQ(node, nullptr);
        return;
    }
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->position(), Vector3(2.5f, 0, -1.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, ClosestNodeTest,
    ::testing::Values(NodeCase{"OnTheGraph", [](nav::AstarPath&) {}, true},
                      NodeCase{"NoPathFinding",
                               [](nav::AstarPath& a) { engine::Destroy(a.gameObject()); }, false},
                      NodeCase{"NotScanned",
                               [](nav::AstarPath& a) { a.gridGraph = nav::GridGraph(); }, false},
                      NodeCase{"FloorGone",
                               [](nav::AstarPath& a) {
                                   a.gridGraph.sampler = [](Vector3) {
                                       return nav::NodeSample{false, 0.0f};
                                   };
                                   // The sampler is read during a scan. Without this call the
                                   // nodes from the earlier scan would still be walkable.
                                   a.Scan();
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arenatest
