#pragma once
// A* on a grid graph.

#include "nav/grid_graph.h"
#include "nav/path.h"

namespace nav {

// Calculates the path now: from the walkable node with an allowed tag nearest to its start
// point to the one nearest to its end point, the cheapest way through nodes with allowed tags
// (straight steps cost kStraightCost, diagonals kDiagonalCost). Fails (error set) when either
// end has no such node or the end cannot be reached. Leaves the path Returned.
void CalculatePath(const GridGraph& graph, Path& path);

}  // namespace nav
