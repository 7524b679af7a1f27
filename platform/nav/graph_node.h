#pragma once
// One cell of a grid graph: a world position, a walkable flag, a tag (0-31) and its links to the
// neighbouring cells.

#include <cstdint>

#include "engine/core/math.h"

namespace nav {

class GridGraph;

class GraphNode {
  public:
    // The centre of the cell, at the height of the ground under it.
    engine::Vector3 position() const { return position_; }
    bool Walkable() const { return walkable_; }
    // 0..31; a path only enters nodes whose tag bit is set in its tag mask.
    uint32_t Tag() const { return tag_; }
    // Tags outside 0..31 are refused (logged).
    void SetTag(uint32_t tag);
    // z * width + x: stable while the graph keeps its size.
    int NodeIndex() const { return index_; }
    int XCoordinateInGrid() const { return x_; }
    int ZCoordinateInGrid() const { return z_; }
    GridGraph* graph() const { return graph_; }
    // Links to walkable neighbours, one bit per direction (see GridGraph::kDirections).
    uint8_t connections() const { return connections_; }
    bool HasConnectionInDirection(int direction) const { return (connections_ >> direction) & 1u; }

  private:
    friend class GridGraph;

    GridGraph* graph_ = nullptr;
    engine::Vector3 position_;
    int index_ = 0;
    int x_ = 0;
    int z_ = 0;
    uint32_t tag_ = 0;
    bool walkable_ = false;
    uint8_t connections_ = 0;
};

}  // namespace nav
