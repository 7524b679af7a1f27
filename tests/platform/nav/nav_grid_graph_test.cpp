/*
 * Checks a grid graph's scan, nearest-node lookup, neighbour links, tag changes and stepped scan.
 * A sampler callback plays the part of the world: for a cell's point it answers whether the cell
 * is open and how high it lies, and Scan turns the answers into nodes. Several tests share one
 * helper graph, so its size, slope and blocking pattern fix the numbers they expect. Some samplers
 * read a local flag by reference, which lets a test change the world between two scans.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "nav/grid_graph.h"
#include "nav/grid_scan.h"

namespace {

using engine::Vector3;
using nav::GraphNode;
using nav::GridGraph;
using nav::NNConstraint;

// The state must start non-zero: shifts and xors of zero give zero, so the sequence would stay
// there. Unit() draws from 10001 values, so both 0 and 1 can come up.
struct XorShift {
    uint32_t state;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float Unit() { return static_cast<float>(Next() % 10001u) / 10000.0f; }
};

// 12 x 9 nodes of size 0.5 around (3, 1, -2); the height rises with x; every third cell blocked.
void BuildSloped(GridGraph& graph) {
    graph.width = 12;
    graph.depth = 9;
    graph.nodeSize = 0.5f;
    graph.center = Vector3(3, 1, -2);
    graph.sampler = [](Vector3 p) {
        // The grid's low edges are x 0 and z -4.25 (-2 less half of 9 * 0.5), so each doubled
        // offset truncates to a cell number. As 7 leaves 1 when divided by 3, a cell is blocked
        // where x + z divides by 3: cell (2, 1) gives 15, blocked, and (3, 1) gives 22, open.
        int cell = static_cast<int>((p.x - 0.0f) * 2) * 7 + static_cast<int>((p.z + 4.25f) * 2);
        return nav::NodeSample{cell % 3 != 0, 1.0f + 0.1f * p.x};
    };
    graph.Scan();
}

TEST(GridGraph, NodesSitOnTheirCellsAtTheSampledHeight) {
    GridGraph graph;
    BuildSloped(graph);
    ASSERT_EQ(graph.CountNodes(), 12 * 9);
    const GraphNode* corner = graph.GetNode(0, 0);
    // Half a node in from the low edges: x 0.25, z -4.25 + 0.25, height 1 + 0.1 * 0.25.
    EXPECT_EQ(corner->position(), Vector3(0.25f, 1.025f, -4.0f));
    const GraphNode* far = graph.GetNode(11, 8);
    EXPECT_EQ(far->NodeIndex(), 8 * 12 + 11);
    EXPECT_EQ(far->XCoordinateInGrid(), 11);
    EXPECT_EQ(far->ZCoordinateInGrid(), 8);
    EXPECT_EQ(far->graph(), &graph);
    EXPECT_EQ(graph.GetNode(12, 0), nullptr);
    EXPECT_EQ(graph.GetNode(0, -1), nullptr);
}

TEST(GridGraph, GetNearestMatchesAnExhaustiveSearch) {
    GridGraph graph;
    BuildSloped(graph);
    for (GraphNode& n : graph.nodes())
        n.SetTag(static_cast<uint32_t>(n.NodeIndex() % 4));
    // With tags set to the index modulo 4, the third constraint admits tag 3 alone and the fourth
    // tags 1 and 2.
    const NNConstraint constraints[] = {NNConstraint::Default(), NNConstraint::None(),
                                        NNConstraint::Walkable(1u << 3),
                                        NNConstraint::Walkable(0b0110u)};
    XorShift rng{2718u};
    for (int trial = 0; trial < 400; ++trial) {
        // Inside and well outside the grid, above and below it.
        Vector3 p(-3 + rng.Unit() * 12, rng.Unit() * 4 - 1, -7 + rng.Unit() * 10);
        const NNConstraint& c = constraints[trial % 4];
        const GraphNode* expected = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const GraphNode& n : graph.nodes()) {
            if (!c.Suitable(n)) continue;
            // The distance includes height, and the strict comparison below leaves a tie with the
            // node met first. GetNearest has to settle both the same way to return the same node.
            float d = (n.position() - p).sqrMagnitude();
            if (d < best) {
                best = d;
                expected = &n;
            }
        }
        nav::NNInfo info = graph.GetNearest(p, c);
        ASSERT_EQ(info.node, expected) << "trial " << trial;
        // The position is the point moved inside the node's cell.
        Vector3 q = info.position, n = info.node->position();
        // 0.25 is half a node. The height checked below is the node's, not the query point's.
        EXPECT_LE(std::abs(q.x - n.x), 0.25f + 1e-5f);
        EXPECT_LE(std::abs(q.z - n.z), 0.25f + 1e-5f);
        EXPECT_FLOAT_EQ(q.y, n.y);
    }
}

TEST(GridGraph, GetNearestWithNothingSuitableOrNothingScannedGivesNoNode) {
    GridGraph graph;
    EXPECT_EQ(graph.GetNearest(Vector3()).node, nullptr);
    BuildSloped(graph);
    EXPECT_EQ(graph.GetNearest(Vector3(), NNConstraint::Walkable(1u << 9)).node, nullptr);
    // Inside a blocked cell: the default finds a walkable neighbour, None the cell itself.
    const GraphNode* blocked = nullptr;
    for (const GraphNode& n : graph.nodes())
        if (!n.Walkable()) blocked = &n;
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(graph.GetNearest(blocked->position(), NNConstraint::None()).node, blocked);
    const GraphNode* near = graph.GetNearest(blocked->position()).node;
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(near->Walkable());
    // Next to a blocked cell x + z changes by one, so its straight neighbours are open. They lie
    // 0.5 away on the flat and at most 0.05 in height, which makes about 0.5025 at most.
    EXPECT_NEAR(Vector3::Distance(near->position(), blocked->position()), 0.5f, 0.06f);
}

TEST(GridGraph, RescanKeepsTheNodesButResetsTagsAndState) {
    GridGraph graph;
    BuildSloped(graph);
    GraphNode* node = graph.GetNode(4, 4);
    node->SetTag(5);
    bool blockAll = true;
    // The flag is captured by reference, so flipping it changes what the next Scan sees without a
    // new sampler.
    graph.sampler = [&blockAll](Vector3 p) { return nav::NodeSample{!blockAll, p.y}; };
    graph.Scan();
    EXPECT_EQ(graph.GetNode(4, 4), node);
    EXPECT_EQ(node->Tag(), 0u);
    EXPECT_FALSE(node->Walkable());
    EXPECT_EQ(node->connections(), 0);
    blockAll = false;
    graph.Scan();
    EXPECT_TRUE(node->Walkable());
    // Cell (4, 4) is off the border, so all eight direction bits are set once everything is open.
    EXPECT_EQ(node->connections(), 0xFF);
    // A new size makes new nodes.
    graph.width = 3;
    graph.Scan();
    EXPECT_EQ(graph.CountNodes(), 3 * 9);
    EXPECT_EQ(graph.nodeWidth(), 3);
}

TEST(GridGraph, FourNeighboursLinkOnlyStraightSteps) {
    GridGraph graph;
    graph.width = 3;
    graph.depth = 3;
    graph.neighbours = nav::NumNeighbours::Four;
    graph.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };
    graph.Scan();
    // Bits 0 to 3 are -z, +x, +z, -x. The corner has neighbours at +x and +z alone, hence 0b0110.
    EXPECT_EQ(graph.GetNode(1, 1)->connections(), 0x0F);
    EXPECT_EQ(graph.GetNode(0, 0)->connections(), 0b0110);
}

TEST(GridGraph, TagsInBoundsAreSeenFromAboveAndBadTagsAreRefused) {
    GridGraph graph;
    BuildSloped(graph);
    // x 1.05..1.95 and z -3.7..-2.8 hold the node centres x 1.25, 1.75 by z -3.5, -3.0; the box's
    // height misses every node and does not matter.
    engine::Bounds box(Vector3(1.5f, 50, -3.25f), Vector3(0.9f, 1, 0.9f));
    // Blocked nodes are tagged too: cell (2, 1) is one of the four.
    EXPECT_EQ(graph.SetTagInBounds(box, 7), 4);
    int tagged = 0;
    for (const GraphNode& n : graph.nodes())
        if (n.Tag() == 7) ++tagged;
    EXPECT_EQ(tagged, 4);
    // The result counts changed nodes, so setting the same tag again gives 0.
    EXPECT_EQ(graph.SetTagInBounds(box, 7), 0);

    engine::LogCapture log;
    EXPECT_EQ(graph.SetTagInBounds(box, 32), 0);
    GraphNode* node = graph.GetNode(0, 0);
    node->SetTag(40);
    EXPECT_EQ(node->Tag(), 0u);
    // One error per refused call, not one per node in the box.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "outside 0..31"), 2);
    node->SetTag(31);
    EXPECT_EQ(node->Tag(), 31u);
}

TEST(GridGraph, SteppedScanLeavesTheOldGraphUntilItsLastStep) {
    GridGraph graph;
    graph.width = 100;
    graph.depth = 40;
    bool open = false;
    graph.sampler = [&open](Vector3) { return nav::NodeSample{open, 0.0f}; };
    graph.Scan();
    open = true;
    nav::GridScan scan = graph.BeginScan();
    std::vector<float> progress;
    while (!scan.done()) {
        nav::Progress p = scan.Step();
        progress.push_back(p.progress);
        // The sampler already answers open, so a walkable node here would mean that a step had
        // written into the graph in use.
        if (!scan.done()) EXPECT_FALSE(graph.GetNode(50, 20)->Walkable());
    }
    // 1024 cells a step: four steps of 10 rows, then the one that puts the graph in place.
    ASSERT_EQ(progress.size(), 5u);
    // 1024 cells hold 10 whole rows of 100, a quarter of the 40 rows, and sampling accounts for
    // 0.9 of the progress: 0.9 / 4 = 0.225.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(progress[i], 0.225f * static_cast<float>(i + 1), 1e-6f);
    EXPECT_EQ(progress[4], 1.0f);
    EXPECT_TRUE(graph.GetNode(50, 20)->Walkable());
    EXPECT_EQ(scan.Step().progress, 1.0f);
}

TEST(GridGraph, ImpossibleSizesLeaveAnEmptyGraph) {
    struct Case {
        int width, depth;
        float nodeSize;
    };
    // The last case asks for 10^10 cells, more than a 32-bit int can count.
    for (Case c : {Case{0, 5, 1}, Case{5, -1, 1}, Case{5, 5, 0}, Case{100000, 100000, 1}}) {
        engine::LogCapture log;
        GridGraph graph;
        graph.width = c.width;
        graph.depth = c.depth;
        graph.nodeSize = c.nodeSize;
        graph.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };
        graph.Scan();
        EXPECT_EQ(graph.CountNodes(), 0);
        // A refused scan still counts as scanned; it just has no nodes, and the lookup below must
        // cope with that.
        EXPECT_TRUE(graph.scanned());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot scan"), 1);
        EXPECT_EQ(graph.GetNearest(Vector3()).node, nullptr);
    }
}

}  // namespace
