#pragma once
// A flat grid of square cells over an area: the graph paths are searched on.
//
// A scan samples every cell (ground under it, no obstacle in it) and links each walkable node to
// its walkable neighbours: four, or eight without cutting corners (a diagonal link needs both
// cells beside it walkable). The nodes are kept across scans while the size stays the same, so
// node pointers stay valid; they belong to the graph.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "nav/graph_node.h"
#include "nav/grid_collision.h"
#include "nav/grid_scan.h"
#include "nav/nn_constraint.h"

namespace nav {

enum class NumNeighbours { Four, Eight };

class GridGraph {
  public:
    // Neighbour directions in the fixed order every search visits them: -z, +x, +z, -x, then
    // the diagonals +x-z, +x+z, -x+z, -x-z.
    static constexpr int kDirectionX[8] = {0, 1, 0, -1, 1, 1, -1, -1};
    static constexpr int kDirectionZ[8] = {-1, 0, 1, 0, -1, 1, 1, -1};
    // The cost of one step; a diagonal costs about sqrt(2) straight steps.
    static constexpr uint32_t kStraightCost = 1000;
    static constexpr uint32_t kDiagonalCost = 1414;

    // Layout used by the next scan.
    engine::Vector3 center;
    int width = 10;  // nodes along x
    int depth = 10;  // nodes along z
    float nodeSize = 1.0f;
    NumNeighbours neighbours = NumNeighbours::Eight;
    // How a scan tests the world.
    GridCollision collision;
    // Replaces the physics test when set: called with each cell's centre at the graph's height.
    std::function<NodeSample(engine::Vector3)> sampler;

    // Scans the whole graph now.
    void Scan();
    // A scan done in steps (see GridScan); the graph keeps its old state until the last step.
    GridScan BeginScan();

    bool scanned() const { return scanned_; }
    // The layout of the last scan.
    int nodeWidth() const { return nodeWidth_; }
    int nodeDepth() const { return nodeDepth_; }
    float scannedNodeSize() const { return scannedNodeSize_; }
    NumNeighbours scannedNeighbours() const { return scannedNeighbours_; }
    int CountNodes() const { return static_cast<int>(nodes_.size()); }
    std::vector<GraphNode>& nodes() { return nodes_; }
    const std::vector<GraphNode>& nodes() const { return nodes_; }
    // Null outside the grid.
    GraphNode* GetNode(int x, int z);
    const GraphNode* GetNode(int x, int z) const;
    // The node one step away in the direction, linked or not; null outside the grid.
    GraphNode* GetNeighbour(const GraphNode& node, int direction) const;

    // The node nearest to the position (by distance to the node's position) among those the
    // constraint allows; ties go to the lower node index.
    NNInfo GetNearest(engine::Vector3 position,
                      const NNConstraint& constraint = NNConstraint::Default()) const;
    // The point moved inside the node's cell, at the node's height.
    engine::Vector3 ClosestPointOnNode(const GraphNode& node, engine::Vector3 point) const;

    // Whether a path with the tag mask may step from the node in the direction: the link
    // exists, the target's tag is allowed and, for a diagonal, both cells beside it are too.
    bool CanStep(const GraphNode& node, int direction, uint32_t tagMask) const;
    // The seed and every node reachable from it through nodes whose tag is in the mask,
    // breadth first in the fixed direction order.
    std::vector<GraphNode*> GetReachableNodes(GraphNode* seed, uint32_t tagMask = kAllTags) const;

    // Gives the tag to every node whose position lies inside the bounds seen from above (the
    // bounds' height is not checked); returns how many nodes it changed.
    int SetTagInBounds(const engine::Bounds& bounds, uint32_t tag);

  private:
    friend class GridScan;
    void Apply(const GridScan& scan);
    void Connect();

    std::vector<GraphNode> nodes_;
    engine::Vector3 origin_;  // the corner of cell (0, 0) at the graph's height
    int nodeWidth_ = 0;
    int nodeDepth_ = 0;
    float scannedNodeSize_ = 1.0f;
    NumNeighbours scannedNeighbours_ = NumNeighbours::Eight;
    bool scanned_ = false;
};

}  // namespace nav
