#pragma once
// A grid scan in steps: each step samples a block of rows; the last one links the nodes and
// puts the result into the graph at once, so queries in between see the previous scan.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "nav/grid_collision.h"

namespace nav {

class GridGraph;

struct Progress {
    float progress = 0;  // 0..1; 1 once the scan is done
    std::string description;
};

class GridScan {
  public:
    // Takes the graph's layout and test as they are now.
    explicit GridScan(GridGraph& graph);

    bool done() const { return done_; }
    // Does the next step; nothing once done.
    Progress Step();

  private:
    friend class GridGraph;

    GridGraph* graph_;
    engine::Vector3 origin_;
    int width_ = 0;
    int depth_ = 0;
    float nodeSize_ = 1.0f;
    GridCollision collision_;
    std::function<NodeSample(engine::Vector3)> sampler_;
    std::vector<NodeSample> samples_;
    int rowsPerStep_ = 1;
    int row_ = 0;
    bool done_ = false;
};

}  // namespace nav
