/*
 * Finds the cheapest route between two points on a grid graph with A*. Calculate snaps both points
 * to suitable nodes, runs Search between them, then follows the parent links back from the end to
 * fill the path. The node states and the open list live on between calls, and a search number
 * tells fresh states from stale ones, so one PathSearch must not run two searches at the same
 * time.
 */
#include "nav/path_search.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace nav {

namespace {

// Higher than a real cost, so the first route found to a node replaces it.
constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();

// Octile (or Manhattan) distance in step costs: never more than the real cost.
uint32_t Heuristic(const GraphNode& a, const GraphNode& b, bool diagonals) {
    auto dx = static_cast<uint32_t>(std::abs(a.XCoordinateInGrid() - b.XCoordinateInGrid()));
    auto dz = static_cast<uint32_t>(std::abs(a.ZCoordinateInGrid() - b.ZCoordinateInGrid()));
    if (!diagonals) return GridGraph::kStraightCost * (dx + dz);
    uint32_t lo = std::min(dx, dz), hi = std::max(dx, dz);
    // For dx 5 and dz 2 this is two diagonal and three straight steps, written as 5 straight costs
    // plus 2 times the diagonal's surcharge.
    return GridGraph::kStraightCost * hi +
           (GridGraph::kDiagonalCost - GridGraph::kStraightCost) * lo;
}

}  // namespace

void PathSearch::NextSearch(size_t nodeCount) {
    // Number 0 marks an untouched state, so the count starts at 1 and the states are wiped before
    // it could wrap round.
    if (states_.size() != nodeCount || search_ == std::numeric_limits<uint32_t>::max()) {
        states_.assign(nodeCount, NodeState{});
        search_ = 0;
    }
    ++search_;
    open_.clear();
}

bool PathSearch::Search(const GridGraph& graph, const GraphNode& start, const GraphNode& end,
                        uint32_t tagMask) {
    const auto& nodes = graph.nodes();
    bool diagonals = graph.scannedNeighbours() == NumNeighbours::Eight;
    NextSearch(nodes.size());
    auto state = [this](size_t i) -> NodeState& {
        NodeState& s = states_[i];
        // A state left from an earlier search is reset on first touch, which spares clearing the
        // whole array each time.
        if (s.search != search_) s = {search_, kUnreached, -1, false};
        return s;
    };
    // The open list is a min-heap: ties go to the node nearer the end, then to the lower index,
    // so the result does not depend on the heap.
    auto after = [](const OpenEntry& a, const OpenEntry& b) {
        // The standard heap functions keep the largest entry in front, so the comparison is turned
        // round to bring up the smallest.
        return std::tie(a.total, a.left, a.index) > std::tie(b.total, b.left, b.index);
    };

    state(static_cast<size_t>(start.NodeIndex())).cost = 0;
    uint32_t h = Heuristic(start, end, diagonals);
    open_.push_back({h, h, start.NodeIndex()});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), after);
        int index = open_.back().index;
        open_.pop_back();
        auto i = static_cast<size_t>(index);
        NodeState& current = state(i);
        // A node is pushed again when a cheaper way to it turns up, and its older entries stay in
        // the heap. The cheapest comes out first; the rest are dropped here.
        if (current.closed) continue;
        current.closed = true;
        // The end counts only once it is taken from the heap: when first reached, a cheaper way to
        // it may still be open.
        if (index == end.NodeIndex()) return true;
        const GraphNode& node = nodes[i];
        for (int d = 0; d < 8; ++d) {
            if (!graph.CanStep(node, d, tagMask)) continue;
            const GraphNode* other = graph.GetNeighbour(node, d);
            NodeState& next = state(static_cast<size_t>(other->NodeIndex()));
            if (next.closed) continue;
            // Directions 0 to 3 are the straight ones, 4 to 7 the diagonals.
            uint32_t step = d < 4 ? GridGraph::kStraightCost : GridGraph::kDiagonalCost;
            uint32_t cost = current.cost + step;
            if (cost >= next.cost) continue;
            next.cost = cost;
            next.parent = index;
            uint32_t left = Heuristic(*other, end, diagonals);
            open_.push_back({cost + left, left, other->NodeIndex()});
            std::push_heap(open_.begin(), open_.end(), after);
        }
    }
    return false;
}

void PathSearch::Calculate(const GridGraph& graph, Path& path) {
    // Set first, so that the early returns below leave the path finished as well.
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
    if (!Search(graph, *start.node, *end.node, path.enabledTags)) {
        path.FailWithError("Searched all reachable nodes, but could not find the target");
        return;
    }
    path.startNode = start.node;
    path.endNode = end.node;
    path.startPoint = start.position;
    path.endPoint = end.position;
    size_t length = 0;
    // The parents lead from end to start, so one walk counts the nodes and a second fills the
    // slots from the back.
    for (int at = end.node->NodeIndex(); at != -1; at = states_[static_cast<size_t>(at)].parent)
        ++length;
    path.path.resize(length);
    path.vectorPath.reserve(std::max<size_t>(length, 2));
    path.vectorPath.resize(length);
    auto& nodes = const_cast<GridGraph&>(graph).nodes();
    size_t slot = length;
    for (int at = end.node->NodeIndex(); at != -1; at = states_[static_cast<size_t>(at)].parent) {
        GraphNode* node = &nodes[static_cast<size_t>(at)];
        --slot;
        path.path[slot] = node;
        path.vectorPath[slot] = node->position();
    }
    // With start and end in the same node, a second point is added so that both moved points fit:
    // one node, two positions.
    if (path.vectorPath.size() == 1) path.vectorPath.push_back(end.position);
    path.vectorPath.front() = start.position;
    path.vectorPath.back() = end.position;
}

}  // namespace nav
