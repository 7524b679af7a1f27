/*
 * Checks path search and reachability on grid graphs against a second, simpler implementation of
 * the same rules. A seed yields a random grid of blocked and tagged cells; the grid is scanned
 * into a graph, and the brute force reads the same grid directly, so the two share data but no
 * code. Random queries then compare end nodes, path cost and the legality of steps. Smaller
 * hand-made graphs pin down error messages, corner cutting and visiting order, and one test reuses
 * a search across many graphs to show that nothing carries over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "nav/grid_graph.h"
#include "nav/path.h"
#include "nav/path_search.h"

namespace {

using engine::Vector3;
using nav::GraphNode;
using nav::GridGraph;
using nav::NumNeighbours;

// The tests' own generator, apart from the engine's global one.
struct XorShift {
    // Must not start at zero, which would yield zero for good.
    uint32_t state;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Half-open: Range(1, 4) gives 1, 2 or 3. hi must be above lo, or the modulo divides by zero.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo));
    }
    float Unit() { return static_cast<float>(Next() % 10001u) / 10000.0f; }
};

// Both vectors hold one entry per cell at z * width + x, the same order as the graph's node
// indices, so an index can pass between grid and graph unchanged.
struct RandomGrid {
    int width, depth;
    std::vector<bool> walkable;
    std::vector<uint32_t> tags;
    NumNeighbours neighbours;
};

// A seed stands for one exact grid, because the draws come in a fixed order. Adding, removing or
// moving a draw changes the grids of all seeds. Sides come out as 4 to 25, about one grid in four
// links straight steps only, and 5 to 39 percent is the chance for a cell to be blocked.
RandomGrid MakeRandomGrid(uint32_t seed) {
    XorShift rng{seed};
    RandomGrid g;
    g.width = rng.Range(4, 26);
    g.depth = rng.Range(4, 26);
    g.neighbours = rng.Range(0, 4) == 0 ? NumNeighbours::Four : NumNeighbours::Eight;
    int obstaclePercent = rng.Range(5, 40);
    int taggedPercent = rng.Range(0, 40);
    for (int i = 0; i < g.width * g.depth; ++i) {
        g.walkable.push_back(rng.Range(0, 100) >= obstaclePercent);
        // Tagged cells get 1, 2 or 3. The second draw happens for tagged cells alone, so the
        // sequence also depends on earlier results.
        g.tags.push_back(rng.Range(0, 100) < taggedPercent ? static_cast<uint32_t>(rng.Range(1, 4))
                                                           : 0u);
    }
    return g;
}

// A graph centred on the origin at height 0, one unit per node.
void Build(GridGraph& graph, const RandomGrid& g) {
    graph.width = g.width;
    graph.depth = g.depth;
    graph.nodeSize = 1.0f;
    graph.neighbours = g.neighbours;
    graph.center = Vector3(0, 0, 0);
    // The sampler keeps this address, not a copy, so the grid has to stay alive and in place for
    // as long as the graph may be scanned.
    const RandomGrid* grid = &g;
    graph.sampler = [grid](Vector3 p) {
        // Shifts the centred grid back to 0..width before truncating. With width 5 the first node
        // centre is at -2, which becomes 0.5 and so cell 0.
        int x = static_cast<int>(p.x + grid->width * 0.5f);
        int z = static_cast<int>(p.z + grid->depth * 0.5f);
        return nav::NodeSample{grid->walkable[static_cast<size_t>(z * grid->width + x)], 0.0f};
    };
    graph.Scan();
    // Tags go on after the scan, because a scan resets them to 0.
    for (GraphNode& node : graph.nodes())
        node.SetTag(g.tags[static_cast<size_t>(node.NodeIndex())]);
}

// Brute force, written apart from the library: every rule of a step spelled out again.
struct BruteForce {
    const RandomGrid& g;
    uint32_t mask;

    bool Open(int x, int z) const {
        // Has to come before the index is computed: x = -1 on row 1 would otherwise read the last
        // cell of row 0.
        if (x < 0 || z < 0 || x >= g.width || z >= g.depth) return false;
        auto i = static_cast<size_t>(z * g.width + x);
        return g.walkable[i] && ((mask >> g.tags[i]) & 1u);
    }
    // The cost of a step from a to b, or 0 when it is not allowed.
    uint32_t StepCost(int ax, int az, int bx, int bz) const {
        int dx = bx - ax, dz = bz - az;
        if (std::abs(dx) > 1 || std::abs(dz) > 1 || (dx == 0 && dz == 0)) return 0;
        if (!Open(ax, az) || !Open(bx, bz)) return 0;
        if (dx != 0 && dz != 0) {
            if (g.neighbours == NumNeighbours::Four) return 0;
            // A diagonal needs both cells beside it open as well. From (0, 0) to (1, 1) these are
            // (1, 0) and (0, 1); a blocked or masked one refuses the step.
            if (!Open(ax + dx, az) || !Open(ax, az + dz)) return 0;
            // A straight step costs 1000, so a diagonal costs 1000 times the square root of two,
            // rounded down. Whole numbers let the costs be compared exactly.
            return 1414;
        }
        return 1000;
    }
    // The nearest open cell to the point, ties to the lower index; -1 when none.
    int Nearest(Vector3 p) const {
        int best = -1;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (int z = 0; z < g.depth; ++z)
            for (int x = 0; x < g.width; ++x) {
                if (!Open(x, z)) continue;
                Vector3 c(x + 0.5f - g.width * 0.5f, 0, z + 0.5f - g.depth * 0.5f);
                // The cells lie at height 0, so the point's own height adds the same amount to all
                // distances and does not change which is least.
                float d = (c - p).sqrMagnitude();
                if (d < bestDistance) {
                    bestDistance = d;
                    best = z * g.width + x;
                }
            }
        return best;
    }
    // Dijkstra over every cell; max() when unreachable.
    uint32_t Distance(int from, int to) const {
        std::vector<uint32_t> dist(g.walkable.size(), std::numeric_limits<uint32_t>::max());
        using Item = std::pair<uint32_t, int>;
        // std::greater turns the queue round, so the cheapest entry comes out first.
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        dist[static_cast<size_t>(from)] = 0;
        open.emplace(0, from);
        while (!open.empty()) {
            auto [d, i] = open.top();
            open.pop();
            // A cell is queued again when a cheaper way to it turns up, and the older entry stays
            // behind. One whose cost no longer matches dist is such a leftover and is skipped.
            if (d != dist[static_cast<size_t>(i)]) continue;
            int x = i % g.width, z = i / g.width;
            for (int nz = z - 1; nz <= z + 1; ++nz)
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    uint32_t c = StepCost(x, z, nx, nz);
                    if (!c) continue;
                    auto j = static_cast<size_t>(nz * g.width + nx);
                    // No overflow here: a grid has at most 25 * 25 cells, so even a way through
                    // all of them stays below 625 * 1414 = 883750.
                    if (d + c < dist[j]) {
                        dist[j] = d + c;
                        open.emplace(d + c, static_cast<int>(j));
                    }
                }
        }
        return dist[static_cast<size_t>(to)];
    }
};

// The parameter is the seed of the grid, so a failing case can be rebuilt from its number.
class RandomGridSearch : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomGridSearch, AStarCostEqualsBruteForceAndNeverCrossesTheMask) {
    RandomGrid g = MakeRandomGrid(GetParam());
    GridGraph graph;
    Build(graph, g);
    // A seed different from the grid's, so that the queries do not replay the draws that built it.
    XorShift rng{GetParam() * 7919u + 1u};
    // One search for every trial: what one search leaves must not change the next.
    nav::PathSearch search;
    int found = 0;
    for (int trial = 0; trial < 40; ++trial) {
        // Tag 0 and a random choice of the others.
        uint32_t mask = 1u | (rng.Next() & 0xEu);
        BruteForce bf{g, mask};
        // Reaches up to one unit beyond the grid on each side, so points that lie on no node are
        // tried too.
        Vector3 start((rng.Unit() - 0.5f) * (g.width + 2), 0.3f,
                      (rng.Unit() - 0.5f) * (g.depth + 2));
        Vector3 end((rng.Unit() - 0.5f) * (g.width + 2), 0.0f, (rng.Unit() - 0.5f) * (g.depth + 2));
        auto path = nav::Path::Construct(start, end);
        path->enabledTags = mask;
        search.Calculate(graph, *path);
        ASSERT_TRUE(path->IsDone());

        int from = bf.Nearest(start), to = bf.Nearest(end);
        // Nearest gives -1 when the mask leaves no open cell. That must be caught before Distance,
        // which would use it as an index.
        uint32_t expected =
            from < 0 || to < 0 ? std::numeric_limits<uint32_t>::max() : bf.Distance(from, to);
        if (expected == std::numeric_limits<uint32_t>::max()) {
            EXPECT_TRUE(path->error) << "trial " << trial;
            EXPECT_FALSE(path->errorLog.empty());
            EXPECT_TRUE(path->path.empty());
            EXPECT_TRUE(path->vectorPath.empty());
            continue;
        }
        ++found;
        ASSERT_FALSE(path->error) << "trial " << trial << ": " << path->errorLog;
        ASSERT_FALSE(path->path.empty());
        EXPECT_EQ(path->path.front()->NodeIndex(), from);
        EXPECT_EQ(path->path.back()->NodeIndex(), to);
        // Several routes can share the lowest cost, so the test does not compare nodes with the
        // brute force beyond the two ends. It adds up the steps, which have to be legal and come
        // to the expected total.
        uint32_t cost = 0;
        for (size_t i = 0; i < path->path.size(); ++i) {
            const GraphNode* n = path->path[i];
            EXPECT_TRUE(bf.Open(n->XCoordinateInGrid(), n->ZCoordinateInGrid()))
                << "node " << n->NodeIndex() << " is blocked or has a masked tag";
            if (i == 0) continue;
            const GraphNode* p = path->path[i - 1];
            uint32_t step = bf.StepCost(p->XCoordinateInGrid(), p->ZCoordinateInGrid(),
                                        n->XCoordinateInGrid(), n->ZCoordinateInGrid());
            EXPECT_NE(step, 0u) << "illegal step " << p->NodeIndex() << " -> " << n->NodeIndex();
            cost += step;
        }
        EXPECT_EQ(cost, expected) << "trial " << trial;
        // The ends are the query points moved onto the end nodes.
        ASSERT_GE(path->vectorPath.size(), 2u);
        EXPECT_EQ(path->vectorPath.front(), graph.ClosestPointOnNode(*path->path.front(), start));
        EXPECT_EQ(path->vectorPath.back(), graph.ClosestPointOnNode(*path->path.back(), end));
    }
    // Guards against a grid on which all 40 trials took the error branch and no path was checked.
    EXPECT_GT(found, 0);
}

// Seeds have to be non-zero, since they go straight into the generator's state.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGridSearch,
                         ::testing::Values(1u, 2u, 3u, 7u, 11u, 42u, 99u, 1234u, 5150u, 65537u,
                                           271828u, 314159u, 2024u, 777u, 31337u, 8u));

TEST(GridSearch, OneSearchOnManyGraphsFindsWhatAFreshOneFinds) {
    // Graphs of other sizes, and of the same size with other cells blocked, taken in turns.
    std::vector<RandomGrid> grids;
    for (uint32_t seed : {3u, 42u, 777u, 5150u}) {
        RandomGrid g = MakeRandomGrid(seed);
        RandomGrid inverse = g;
        // Same size, tags and neighbour rule with open and blocked swapped. Anything a search
        // wrongly kept for a node index would then be wrong for the twin graph.
        inverse.walkable.flip();
        grids.push_back(g);
        grids.push_back(inverse);
    }
    std::vector<GridGraph> graphs(grids.size());
    // Building waits until the list of grids is complete: the samplers point at its elements, and
    // a growing vector would move them.
    for (size_t i = 0; i < grids.size(); ++i)
        Build(graphs[i], grids[i]);
    nav::PathSearch shared;
    XorShift rng{2027u};
    for (int trial = 0; trial < 200; ++trial) {
        size_t which = rng.Next() % graphs.size();
        const RandomGrid& g = grids[which];
        Vector3 start((rng.Unit() - 0.5f) * g.width, 0, (rng.Unit() - 0.5f) * g.depth);
        Vector3 end((rng.Unit() - 0.5f) * g.width, 0, (rng.Unit() - 0.5f) * g.depth);
        uint32_t mask = 1u | (rng.Next() & 0xEu);
        auto reused = nav::Path::Construct(start, end);
        auto fresh = nav::Path::Construct(start, end);
        reused->enabledTags = fresh->enabledTags = mask;
        shared.Calculate(graphs[which], *reused);
        nav::PathSearch().Calculate(graphs[which], *fresh);
        ASSERT_EQ(reused->error, fresh->error) << "trial " << trial;
        EXPECT_EQ(reused->errorLog, fresh->errorLog) << "trial " << trial;
        // The node lists must match exactly, not just in cost, so a reused search also has to
        // settle ties as a fresh one does.
        EXPECT_EQ(reused->path, fresh->path) << "trial " << trial;
        EXPECT_EQ(reused->vectorPath, fresh->vectorPath) << "trial " << trial;
    }
}

TEST(GridSearch, UnreachableTargetsGiveAnErrorPath) {
    // A wall across the middle, and a tag-1 gate in another wall.
    //   z=4  .....
    //   z=3  .....
    //   z=2  #####
    //   z=1  ..1..
    //   z=0  ##.##  (row 0 open only at x=2)
    const std::vector<std::string> rows = {"##.##", "..1..", "#####", ".....", "....."};
    // rows[0] is z = 0, so the strings run in the opposite order to the drawing above them.
    GridGraph graph;
    graph.width = 5;
    graph.depth = 5;
    graph.center = Vector3(2.5f, 0, 2.5f);
    graph.sampler = [&rows](Vector3 p) {
        int x = static_cast<int>(p.x), z = static_cast<int>(p.z);
        return nav::NodeSample{rows[static_cast<size_t>(z)][static_cast<size_t>(x)] != '#', 0.0f};
    };
    graph.Scan();
    graph.GetNode(2, 1)->SetTag(1);
    nav::PathSearch search;

    // From cell (0, 1) to cell (0, 4). Both ends are open, so the search itself has to run dry at
    // the wall on row 2 to give this message.
    auto across = nav::Path::Construct(Vector3(0.5f, 0, 1.5f), Vector3(0.5f, 0, 4.5f));
    search.Calculate(graph, *across);
    EXPECT_TRUE(across->error);
    EXPECT_EQ(across->errorLog, "Searched all reachable nodes, but could not find the target");

    // Row 0's open cell is reached through the tag-1 cell only.
    auto gated = nav::Path::Construct(Vector3(0.5f, 0, 1.5f), Vector3(2.5f, 0, 0.5f));
    gated->enabledTags = 1u;
    search.Calculate(graph, *gated);
    EXPECT_TRUE(gated->error);
    gated = nav::Path::Construct(Vector3(0.5f, 0, 1.5f), Vector3(2.5f, 0, 0.5f));
    // Bits 0 and 1 admit the gate, so the way (0, 1), (1, 1), (2, 1), (2, 0) opens. The diagonal
    // from (1, 1) to (2, 0) is no shortcut, because (1, 0) beside it is blocked.
    gated->enabledTags = 0b11u;
    search.Calculate(graph, *gated);
    EXPECT_FALSE(gated->error) << gated->errorLog;

    // No node with an allowed tag at all.
    auto none = nav::Path::Construct(Vector3(0.5f, 0, 1.5f), Vector3(3.5f, 0, 1.5f));
    // No node carries tag 5, so the query already fails at its start point, with a message other
    // than that of an exhausted search.
    none->enabledTags = 1u << 5;
    search.Calculate(graph, *none);
    EXPECT_TRUE(none->error);
    EXPECT_EQ(none->errorLog, "No walkable node with an allowed tag near the start point");

    GridGraph empty;
    auto unscanned = nav::Path::Construct(Vector3(), Vector3(1, 0, 1));
    search.Calculate(empty, *unscanned);
    EXPECT_TRUE(unscanned->error);
}

TEST(GridSearch, DiagonalsNeverCutACornerOfABlockedOrMaskedCell) {
    //   z=1  .#
    //   z=0  ..
    GridGraph graph;
    graph.width = 2;
    graph.depth = 2;
    graph.center = Vector3(1, 0, 1);
    graph.sampler = [](Vector3 p) { return nav::NodeSample{!(p.x > 1 && p.z > 1), 0.0f}; };
    graph.Scan();
    GraphNode* origin = graph.GetNode(0, 0);
    GraphNode* left = graph.GetNode(0, 1);
    GraphNode* right = graph.GetNode(1, 0);
    // (1,0) -> (0,1) passes the blocked (1,1) and the open (0,0): not linked.
    EXPECT_FALSE(right->HasConnectionInDirection(6));
    EXPECT_TRUE(origin->HasConnectionInDirection(1));
    EXPECT_TRUE(origin->HasConnectionInDirection(2));

    auto path = nav::Path::Construct(right->position(), left->position());
    nav::PathSearch search;
    search.Calculate(graph, *path);
    ASSERT_FALSE(path->error);
    // Two straight steps through the origin, since the direct diagonal is closed.
    ASSERT_EQ(path->path.size(), 3u);
    EXPECT_EQ(path->path[1], origin);

    // A diagonal beside a masked cell is refused for that mask only.
    GridGraph open;
    open.width = 2;
    open.depth = 2;
    open.center = Vector3(1, 0, 1);
    open.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };
    open.Scan();
    open.GetNode(1, 1)->SetTag(2);
    GraphNode* a = open.GetNode(1, 0);
    // The link itself exists, as all four cells are walkable; tags are weighed when a step is
    // asked for. With mask 1 the tag-2 cell at (1, 1) counts as closed and takes the diagonal
    // beside it along.
    EXPECT_TRUE(open.CanStep(*a, 6, nav::kAllTags));
    EXPECT_FALSE(open.CanStep(*a, 6, 1u));
}

TEST(GridSearch, ReachableNodesComeBreadthFirstInTheFixedDirectionOrder) {
    GridGraph graph;
    graph.width = 3;
    graph.depth = 3;
    graph.center = Vector3(1.5f, 0, 1.5f);
    graph.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };
    graph.Scan();
    std::vector<int> order;
    for (GraphNode* n : graph.GetReachableNodes(graph.GetNode(1, 1)))
        order.push_back(n->NodeIndex());
    // Centre, then -z, +x, +z, -x, then +x-z, +x+z, -x+z, -x-z.
    EXPECT_EQ(order, (std::vector<int>{4, 1, 5, 7, 3, 2, 8, 6, 0}));

    graph.GetNode(1, 2)->SetTag(3);
    order.clear();
    for (GraphNode* n : graph.GetReachableNodes(graph.GetNode(1, 1), 1u))
        order.push_back(n->NodeIndex());
    // (1,2) is masked: so are the diagonals beside it, and the corners come later.
    EXPECT_EQ(order, (std::vector<int>{4, 1, 5, 3, 2, 0, 8, 6}));
    EXPECT_TRUE(graph.GetReachableNodes(nullptr).empty());
}

class RandomGridReachable : public ::testing::TestWithParam<uint32_t> {};

// Three things are compared: a repeated call on one graph, a call on a second graph built from the
// same grid, and a flood fill by the brute force. Mask 0b1011 refuses tag 2, and trying each
// seventh cell as a seed keeps the run short.
TEST_P(RandomGridReachable, OrderIsStableAndCoversExactlyTheFloodFill) {
    RandomGrid g = MakeRandomGrid(GetParam());
    GridGraph first, second;
    Build(first, g);
    Build(second, g);
    uint32_t mask = 0b1011u;
    BruteForce bf{g, mask};
    for (int seedIndex = 0; seedIndex < g.width * g.depth; seedIndex += 7) {
        GraphNode* seed = &first.nodes()[static_cast<size_t>(seedIndex)];
        // A walkable seed with a masked tag is left out: the flood below starts only from cells
        // a path may stand on (or from blocked ones, which reach nothing).
        if (seed->Walkable() && !bf.Open(seed->XCoordinateInGrid(), seed->ZCoordinateInGrid()))
            continue;
        auto a = first.GetReachableNodes(seed, mask);
        auto again = first.GetReachableNodes(seed, mask);
        auto b = second.GetReachableNodes(&second.nodes()[static_cast<size_t>(seedIndex)], mask);
        ASSERT_EQ(a.size(), again.size());
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i], again[i]);
            // The second graph has nodes of its own, so these are matched by index and not by
            // address.
            EXPECT_EQ(a[i]->NodeIndex(), b[i]->NodeIndex());
        }
        // Holds for a blocked seed too: it comes back alone, and the flood below counts 1 because
        // StepCost refuses to leave a closed cell.
        EXPECT_EQ(a.front(), seed);
        // The same set as a flood fill of the brute force's steps.
        std::vector<bool> reached(g.walkable.size(), false);
        std::deque<int> queue{seedIndex};
        reached[static_cast<size_t>(seedIndex)] = true;
        size_t count = 0;
        while (!queue.empty()) {
            int i = queue.front();
            queue.pop_front();
            ++count;
            int x = i % g.width, z = i / g.width;
            for (int nz = z - 1; nz <= z + 1; ++nz)
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (!bf.StepCost(x, z, nx, nz)) continue;
                    auto j = static_cast<size_t>(nz * g.width + nx);
                    if (reached[j]) continue;
                    // Marked when queued, not when taken out, so that a cell seen from several
                    // neighbours is counted once.
                    reached[j] = true;
                    queue.push_back(static_cast<int>(j));
                }
        }
        // The size and the membership check below work together: a list without repeats that has
        // as many nodes as the flood, all of them reached, is the same set.
        EXPECT_EQ(a.size(), count) << "seed node " << seedIndex;
        for (GraphNode* n : a)
            EXPECT_TRUE(reached[static_cast<size_t>(n->NodeIndex())]);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGridReachable,
                         ::testing::Values(5u, 17u, 123u, 4096u, 90210u));

}  // namespace
