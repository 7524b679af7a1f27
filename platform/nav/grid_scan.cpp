/*
 * Samples a grid graph cell by cell over several calls, then hands all the samples over in one go.
 * The constructor copies layout, collision test and sampler, so later edits to the graph do not
 * alter a running scan. Step samples a block of rows per call; the call after the last block
 * applies them. The graph is held by pointer and must outlive the scan.
 */
#include "nav/grid_scan.h"

#include <algorithm>

#include "engine/core/log.h"
#include "nav/grid_graph.h"
#include "physics/physics.h"

namespace nav {

namespace {

// Bigger graphs are refused: a typo in a size must not eat the memory.
constexpr long long kMaxNodes = 4LL * 1024 * 1024;
// Cells sampled per step, about.
constexpr int kNodesPerStep = 1024;

}  // namespace

GridScan::GridScan(GridGraph& graph)
    : graph_(&graph), collision_(graph.collision), sampler_(graph.sampler) {
    long long count = static_cast<long long>(graph.width) * graph.depth;
    // The negated test also refuses a NaN node size. After a refusal depth_ stays 0, so the first
    // Step goes straight to Apply with no samples.
    if (graph.width <= 0 || graph.depth <= 0 || !(graph.nodeSize > 0) || count > kMaxNodes) {
        engine::Log::ErrorF(
            "GridGraph: cannot scan {}x{} nodes of size {}; the graph is left empty (sizes must "
            "be positive, at most {} nodes)",
            graph.width, graph.depth, graph.nodeSize, kMaxNodes);
        return;
    }
    width_ = graph.width;
    depth_ = graph.depth;
    nodeSize_ = graph.nodeSize;
    origin_ =
        graph.center - engine::Vector3(width_ * nodeSize_ * 0.5f, 0, depth_ * nodeSize_ * 0.5f);
    samples_.resize(static_cast<size_t>(count));
    // A width of 100 gives 10 rows a step; one above 1024 still gives 1, so each step advances.
    rowsPerStep_ = std::max(1, kNodesPerStep / width_);
}

Progress GridScan::Step() {
    if (done_) return {1.0f, "Done"};
    if (row_ < depth_) {
        int end = std::min(depth_, row_ + rowsPerStep_);
        // Colliders moved since the last physics step are tested where they are now.
        if (!sampler_) engine::Physics::SyncTransforms();
        for (int z = row_; z < end; ++z)
            for (int x = 0; x < width_; ++x) {
                engine::Vector3 cell =
                    origin_ + engine::Vector3((x + 0.5f) * nodeSize_, 0, (z + 0.5f) * nodeSize_);
                samples_[static_cast<size_t>(z * width_ + x)] =
                    sampler_ ? sampler_(cell) : collision_.Sample(cell, nodeSize_);
            }
        row_ = end;
        // Sampling ends at 0.9, as 1 is kept for the applied result.
        return {0.9f * static_cast<float>(row_) / static_cast<float>(depth_), "Scanning nodes"};
    }
    graph_->Apply(*this);
    done_ = true;
    return {1.0f, "Done"};
}

}  // namespace nav
