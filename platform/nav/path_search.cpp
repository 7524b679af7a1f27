/*
 * Runs A* over the grid and writes the outcome into the Path. CalculatePath first moves both end
 * points onto suitable nodes, then Search returns the cheapest route as node indices, which are
 * turned back into node pointers and positions. The path's tag mask limits both the choice of the
 * end nodes and the steps between them.
 */
#include "nav/path_search.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>
#include <tuple>
#include <vector>

namespace nav {

namespace {

// As the largest value, it lets the first real cost found for a node pass the comparison in
// Search.
constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();

// Octile (or Manhattan) distance in step costs: never more than the real cost.
uint32_t Heuristic(const GraphNode& a, const GraphNode& b, bool diagonals) {
    auto dx = static_cast<uint32_t>(std::abs(a.XCoordinateInGrid() - b.XCoordinateInGrid()));
    auto dz = static_cast<uint32_t>(std::abs(a.ZCoordinateInGrid() - b.ZCoordinateInGrid()));
    if (!diagonals) return GridGraph::kStraightCost * (dx + dz);
    // The shorter side is covered diagonally. With dx 5 and dz 2 this gives five straight costs
    // plus two differences, the same as three straight and two diagonal steps.
    uint32_t lo = std::min(dx, dz), hi = std::max(dx, dz);
    return GridGraph::kStraightCost * hi +
           (GridGraph::kDiagonalCost - GridGraph::kStraightCost) * lo;
}

// The node indices from start to end, or empty when the end cannot be reached.
std::vector<int> Search(const GridGraph& graph, const GraphNode& start, const GraphNode& end,
                        uint32_t tagMask) {
    const auto& nodes = graph.nodes();
    bool diagonals = graph.scannedNeighbours() == NumNeighbours::Eight;
    std::vector<uint32_t> cost(nodes.size(), kUnreached);
    std::vector<int> parent(nodes.size(), -1);
    std::vector<uint8_t> closed(nodes.size(), 0);
    // (estimated total, estimate left, node index): ties go to the node nearer the end, then to
    // the lower index, so the result does not depend on the heap.
    using Entry = std::tuple<uint32_t, uint32_t, int>;
    // std::greater turns the queue round, so the smallest estimate comes out first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

    cost[static_cast<size_t>(start.NodeIndex())] = 0;
    uint32_t h = Heuristic(start, end, diagonals);
    open.emplace(h, h, start.NodeIndex());
    while (!open.empty()) {
        int index = std::get<2>(open.top());
        open.pop();
        auto i = static_cast<size_t>(index);
        // A node is queued again whenever a cheaper way to it turns up; its outdated entries are
        // dropped here.
        if (closed[i]) continue;
        closed[i] = 1;
        // Stops when the end is taken out, not when it is first queued, because only then is its
        // cost final.
        if (index == end.NodeIndex()) break;
        const GraphNode& node = nodes[i];
        for (int d = 0; d < 8; ++d) {
            // The neighbour is used without a null check below, so CanStep has to come first.
            if (!graph.CanStep(node, d, tagMask)) continue;
            const GraphNode* other = graph.GetNeighbour(node, d);
            auto j = static_cast<size_t>(other->NodeIndex());
            if (closed[j]) continue;
            uint32_t step = d < 4 ? GridGraph::kStraightCost : GridGraph::kDiagonalCost;
            uint32_t next = cost[i] + step;
            if (next >= cost[j]) continue;
            cost[j] = next;
            parent[j] = index;
            uint32_t left = Heuristic(*other, end, diagonals);
            open.emplace(next + left, left, other->NodeIndex());
        }
    }
    std::vector<int> route;
    if (!closed[static_cast<size_t>(end.NodeIndex())]) return route;
    // The start keeps parent -1, which ends the walk back. When start and end are the same node,
    // the route holds that one index.
    for (int at = end.NodeIndex(); at != -1; at = parent[static_cast<size_t>(at)])
        route.push_back(at);
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace

void CalculatePath(const GridGraph& graph, Path& path) {
    // Set before any early return, so a failed calculation is final too. Clearing the old result
    // keeps a failure from showing an earlier route.
    path.SetState(PathState::Returned);
    path.error = false;
    path.errorLog.clear();
    path.path.clear();
    path.vectorPath.clear();
    path.startNode = path.endNode = nullptr;
    if (graph.CountNodes() == 0) {
        path.FailWithError("The graph has no nodes (not scanned yet?)");
        return;
    }
    NNConstraint constraint = NNConstraint::Walkable(path.enabledTags);
    NNInfo start = graph.GetNearest(path.originalStartPoint, constraint);
    NNInfo end = graph.GetNearest(path.originalEndPoint, constraint);
    if (!start.node) {
        path.FailWithError("No walkable node with an allowed tag near the start point");
        return;
    }
    if (!end.node) {
        path.FailWithError("No walkable node with an allowed tag near the end point");
        return;
    }
    std::vector<int> route = Search(graph, *start.node, *end.node, path.enabledTags);
    if (route.empty()) {
        path.FailWithError("Searched all reachable nodes, but could not find the target");
        return;
    }
    path.startNode = start.node;
    path.endNode = end.node;
    path.startPoint = start.position;
    path.endPoint = end.position;
    // Path stores mutable node pointers while the graph comes in as const, hence the cast; the
    // nodes are not changed here.
    auto& nodes = const_cast<GridGraph&>(graph).nodes();
    for (int index : route) {
        GraphNode* node = &nodes[static_cast<size_t>(index)];
        path.path.push_back(node);
        path.vectorPath.push_back(node->position());
    }
    // A route of one node needs a second point, or the end position would overwrite the start
    // position below.
    if (path.vectorPath.size() == 1) path.vectorPath.push_back(end.position);
    path.vectorPath.front() = start.position;
    path.vectorPath.back() = end.position;
}

}  // namespace nav
