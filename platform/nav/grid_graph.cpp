/*
 * Builds the grid from a finished scan and answers questions about it. Apply copies the samples
 * into nodes_, then Connect turns the walkable flags into link bits, which CanStep combines with a
 * tag mask to decide on single steps; GetReachableNodes floods outwards through CanStep. Nodes lie
 * row by row, so z * width + x leads from a cell to its node. GetNearest and the tagging go by
 * node positions and ignore the links.
 */
#include "nav/grid_graph.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/core/log.h"

namespace nav {

using engine::Vector3;

namespace {

// Mask 5 has bits 0 and 2 set, so it allows the tags 0 and 2 but not 1.
bool TagAllowed(const GraphNode& node, uint32_t tagMask) {
    return ((tagMask >> node.Tag()) & 1u) != 0;
}

}  // namespace

void GridGraph::Scan() {
    GridScan scan(*this);
    while (!scan.done())
        scan.Step();
}

GridScan GridGraph::BeginScan() {
    return GridScan(*this);
}

GraphNode* GridGraph::GetNode(int x, int z) {
    // Each axis is checked on its own: in a grid 10 wide, x = 10 with z = 0 would otherwise give
    // index 10, which is the cell (0, 1).
    if (x < 0 || z < 0 || x >= nodeWidth_ || z >= nodeDepth_) return nullptr;
    return &nodes_[static_cast<size_t>(z * nodeWidth_ + x)];
}

const GraphNode* GridGraph::GetNode(int x, int z) const {
    return const_cast<GridGraph*>(this)->GetNode(x, z);
}

GraphNode* GridGraph::GetNeighbour(const GraphNode& node, int direction) const {
    if (direction < 0 || direction >= 8) return nullptr;
    return const_cast<GridGraph*>(this)->GetNode(node.x_ + kDirectionX[direction],
                                                 node.z_ + kDirectionZ[direction]);
}

void GridGraph::Apply(const GridScan& scan) {
    // Compares both sides, not the node count: going from 4 by 6 to 6 by 4 keeps 24 nodes but
    // changes which cell an index stands for. Replacing the list invalidates node pointers held
    // elsewhere.
    if (scan.width_ != nodeWidth_ || scan.depth_ != nodeDepth_) {
        nodes_.assign(scan.samples_.size(), GraphNode());
        nodeWidth_ = scan.width_;
        nodeDepth_ = scan.depth_;
    }
    origin_ = scan.origin_;
    scannedNodeSize_ = scan.nodeSize_;
    scannedNeighbours_ = neighbours;
    for (int z = 0; z < nodeDepth_; ++z)
        for (int x = 0; x < nodeWidth_; ++x) {
            int index = z * nodeWidth_ + x;
            const NodeSample& sample = scan.samples_[static_cast<size_t>(index)];
            GraphNode& node = nodes_[static_cast<size_t>(index)];
            node.graph_ = this;
            node.index_ = index;
            node.x_ = x;
            node.z_ = z;
            // The half step leads from the cell's corner to its centre: with the origin at x = -5
            // and size 1, cell 0 lies at -4.5.
            node.position_ = Vector3(origin_.x + (x + 0.5f) * scannedNodeSize_, sample.height,
                                     origin_.z + (z + 0.5f) * scannedNodeSize_);
            node.walkable_ = sample.walkable;
            // Tags don't survive a scan and must be given again afterwards.
            node.tag_ = 0;
        }
    // Runs after the loop because linking a node reads the walkable flags of neighbours on all
    // sides, including later ones.
    Connect();
    scanned_ = true;
}

void GridGraph::Connect() {
    for (GraphNode& node : nodes_) {
        node.connections_ = 0;
        if (!node.walkable_) continue;
        // The straight links come first, since the diagonals below read them from the same node.
        for (int d = 0; d < 4; ++d) {
            GraphNode* other = GetNeighbour(node, d);
            if (other && other->walkable_) node.connections_ |= static_cast<uint8_t>(1u << d);
        }
        if (scannedNeighbours_ != NumNeighbours::Eight) continue;
        for (int d = 4; d < 8; ++d) {
            // The two straight directions that make up the diagonal: 5 (+x+z) gives 1 (+x) and 2
            // (+z), while 7 (-x-z) gives 3 (-x) and, through the remainder, 0 (-z).
            int sideA = d - 4, sideB = (d - 3) % 4;
            GraphNode* other = GetNeighbour(node, d);
            if (other && other->walkable_ && node.HasConnectionInDirection(sideA) &&
                node.HasConnectionInDirection(sideB))
                node.connections_ |= static_cast<uint8_t>(1u << d);
        }
    }
}

NNInfo GridGraph::GetNearest(Vector3 position, const NNConstraint& constraint) const {
    if (nodes_.empty()) return {};
    // Converting such a value to a cell number would be undefined.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        engine::Log::Warning("GetNearest: the position is not a number; no node");
        return {};
    }
    float size = scannedNodeSize_;
    // A position outside the grid starts the search from the nearest border cell.
    int cx = std::clamp(static_cast<int>(std::floor((position.x - origin_.x) / size)), 0,
                        nodeWidth_ - 1);
    int cz = std::clamp(static_cast<int>(std::floor((position.z - origin_.z) / size)), 0,
                        nodeDepth_ - 1);
    // The ring that reaches the farthest border, so every cell gets its turn if needed: 10 cells
    // wide with cx = 2 needs 7 rings along x.
    int maxRing = std::max(std::max(cx, nodeWidth_ - 1 - cx), std::max(cz, nodeDepth_ - 1 - cz));

    const GraphNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](int x, int z) {
        const GraphNode* node = GetNode(x, z);
        if (!node || !constraint.Suitable(*node)) return;
        float d = (node->position_ - position).sqrMagnitude();
        // Rings don't visit the nodes in index order, so ties need the explicit comparison to give
        // the same node each time.
        if (d < bestDistance || (d == bestDistance && node->index_ < best->index_)) {
            best = node;
            bestDistance = d;
        }
    };
    for (int ring = 0; ring <= maxRing; ++ring) {
        // Every node of this ring is at least this far away (seen from above).
        if (best && ring > 0) {
            // The position may lie half a cell from the centre of its own cell, hence the 0.5.
            // With size 1, ring 2 is at least 1.5 away; a best squared distance of 1.44 is below
            // 2.25 and ends the search. Height differences only add distance, so the bound holds.
            float bound = (static_cast<float>(ring) - 0.5f) * size;
            if (bound * bound > bestDistance) break;
        }
        for (int dz = -ring; dz <= ring; ++dz) {
            // The first and last rows of a ring are walked in full, the rows between only at both
            // ends: ring 2 visits dx = -2 and 2 there.
            bool edgeRow = dz == -ring || dz == ring;
            for (int dx = -ring; dx <= ring; dx += (edgeRow || ring == 0) ? 1 : 2 * ring)
                consider(cx + dx, cz + dz);
        }
    }
    if (!best) return {};
    GraphNode* node = const_cast<GraphNode*>(best);
    return {node, ClosestPointOnNode(*node, position)};
}

Vector3 GridGraph::ClosestPointOnNode(const GraphNode& node, Vector3 point) const {
    float half = scannedNodeSize_ * 0.5f;
    Vector3 c = node.position_;
    return {std::clamp(point.x, c.x - half, c.x + half), c.y,
            std::clamp(point.z, c.z - half, c.z + half)};
}

bool GridGraph::CanStep(const GraphNode& node, int direction, uint32_t tagMask) const {
    if (!node.HasConnectionInDirection(direction)) return false;
    GraphNode* other = GetNeighbour(node, direction);
    if (!other || !TagAllowed(*other, tagMask)) return false;
    if (direction < 4) return true;
    // Neither side can be null here, as Connect sets a diagonal link only when both straight links
    // exist.
    GraphNode* sideA = GetNeighbour(node, direction - 4);
    GraphNode* sideB = GetNeighbour(node, (direction - 3) % 4);
    return TagAllowed(*sideA, tagMask) && TagAllowed(*sideB, tagMask);
}

std::vector<GraphNode*> GridGraph::GetReachableNodes(GraphNode* seed, uint32_t tagMask) const {
    std::vector<GraphNode*> out;
    // A node of another graph is refused, because its index means nothing in this graph's seen
    // list. The seed's own tag is not tested.
    if (!seed || seed->graph_ != this) return out;
    std::vector<uint8_t> seen(nodes_.size(), 0);
    std::deque<GraphNode*> queue{seed};
    seen[static_cast<size_t>(seed->index_)] = 1;
    while (!queue.empty()) {
        GraphNode* node = queue.front();
        queue.pop_front();
        out.push_back(node);
        for (int d = 0; d < 8; ++d) {
            if (!CanStep(*node, d, tagMask)) continue;
            GraphNode* other = GetNeighbour(*node, d);
            if (seen[static_cast<size_t>(other->index_)]) continue;
            // Marked when queued, not when taken out, so a node reached from several sides enters
            // the queue once.
            seen[static_cast<size_t>(other->index_)] = 1;
            queue.push_back(other);
        }
    }
    return out;
}

int GridGraph::SetTagInBounds(const engine::Bounds& bounds, uint32_t tag) {
    if (tag > 31) {
        engine::Log::ErrorF("GridGraph: tag {} is outside 0..31; no node was tagged", tag);
        return 0;
    }
    Vector3 min = bounds.min(), max = bounds.max();
    int changed = 0;
    for (GraphNode& node : nodes_) {
        Vector3 p = node.position_;
        // Nodes exactly on the edge of the bounds count as inside.
        if (p.x < min.x || p.x > max.x || p.z < min.z || p.z > max.z) continue;
        // Of six nodes inside, two of which already have the tag, four are counted.
        if (node.tag_ != tag) ++changed;
        node.tag_ = tag;
    }
    return changed;
}

}  // namespace nav
