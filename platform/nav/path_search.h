#pragma once
// A* on a grid graph.

#include <cstdint>
#include <vector>

#include "nav/grid_graph.h"
#include "nav/path.h"

namespace nav {

// Keeps its working memory from one search to the next, so that searches on a graph of a size
// it has seen allocate only the result.
class PathSearch {
  public:
    // Calculates the path now: from the walkable node with an allowed tag nearest to its start
    // point to the one nearest to its end point, the cheapest way through nodes with allowed
    // tags (straight steps cost kStraightCost, diagonals kDiagonalCost). Fails (error set) when
    // either end has no such node or the end cannot be reached. Leaves the path Returned.
    void Calculate(const GridGraph& graph, Path& path);

  private:
    // A node's state in the search numbered `search`; any other number means untouched.
    struct NodeState {
        uint32_t search = 0;
        uint32_t cost = 0;
        int parent = -1;
        bool closed = false;
    };
    // (estimated total, estimate left, node index).
    struct OpenEntry {
        uint32_t total;
        uint32_t left;
        int index;
    };

    // Whether the end was reached; the route then runs back from it through the parents.
    bool Search(const GridGraph& graph, const GraphNode& start, const GraphNode& end,
                uint32_t tagMask);
    // Starts the next search numbering, clearing the states when the numbers run out.
    void NextSearch(size_t nodeCount);

    std::vector<NodeState> states_;
    std::vector<OpenEntry> open_;
    uint32_t search_ = 0;
};

}  // namespace nav
