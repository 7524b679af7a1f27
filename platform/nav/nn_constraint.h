#pragma once
// Which nodes a nearest-node query may return, and what it returns.

#include <cstdint>

#include "engine/core/math.h"
#include "nav/graph_node.h"

namespace nav {

// Every tag.
inline constexpr uint32_t kAllTags = 0xFFFFFFFFu;

struct NNConstraint {
    bool constrainWalkability = true;
    bool walkable = true;  // the walkable state required when constrainWalkability
    bool constrainTags = true;
    uint32_t tags = kAllTags;  // the allowed tags when constrainTags

    // Walkable nodes of any tag.
    static NNConstraint Default() { return {}; }
    // Any node.
    static NNConstraint None() { return {false, true, false, kAllTags}; }
    // Walkable nodes whose tag is in the mask.
    static NNConstraint Walkable(uint32_t tagMask) { return {true, true, true, tagMask}; }

    bool Suitable(const GraphNode& node) const {
        if (constrainWalkability && node.Walkable() != walkable) return false;
        if (constrainTags && ((tags >> node.Tag()) & 1u) == 0) return false;
        return true;
    }
};

struct NNInfo {
    GraphNode* node = nullptr;  // null when no node fits
    // The query point moved onto the node's cell, at the node's height.
    engine::Vector3 position;
};

}  // namespace nav
