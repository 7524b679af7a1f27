#pragma once
// How a grid scan tests the world under each cell: a ray cast down against the ground layers
// finds the ground (no ground: not walkable), then a sphere just above it looks for colliders
// on the obstacle layers (one there: not walkable). Triggers are ignored.

#include "engine/core/math.h"
#include "physics/layer_mask.h"

namespace nav {

struct NodeSample {
    bool walkable = false;
    float height = 0;  // world y of the ground under the cell
};

struct GridCollision {
    engine::LayerMask groundMask = ~0;
    engine::LayerMask obstacleMask = 0;
    // Diameter of the obstacle test sphere, in node sizes.
    float collisionDiameter = 1.0f;
    // Gap between the ground and the bottom of the obstacle test sphere.
    float collisionOffset = 0.05f;
    // The ground ray starts this far above the graph and looks as far below it.
    float rayHeight = 100.0f;

    // Tests the cell whose centre, at the graph's height, is given.
    NodeSample Sample(engine::Vector3 cellCenter, float nodeSize) const;
};

}  // namespace nav
