/*
 * Decides whether a cell is walkable and how high its ground lies, with the obstacle test placed
 * relative to the ground hit.
 */
#include "nav/grid_collision.h"

#include "physics/physics.h"

namespace nav {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;

NodeSample GridCollision::Sample(Vector3 cellCenter, float nodeSize) const {
    engine::RaycastHit hit;
    Vector3 origin = cellCenter + Vector3::up() * rayHeight;
    if (!Physics::Raycast(origin, Vector3::down(), hit, 2.0f * rayHeight, groundMask,
                          QueryTriggerInteraction::Ignore))
        return {false, cellCenter.y};
    float radius = 0.5f * collisionDiameter * nodeSize;
    if (obstacleMask != 0 && radius > 0) {
        // With diameter 1, node size 1 and offset 0.05, the centre is 0.55 above the ground and
        // the bottom 0.05 above it, so flat ground is not touched.
        Vector3 sphere = hit.point + Vector3::up() * (radius + collisionOffset);
        if (!Physics::OverlapSphere(sphere, radius, obstacleMask, QueryTriggerInteraction::Ignore)
                 .empty())
            return {false, hit.point.y};
    }
    return {true, hit.point.y};
}

}  // namespace nav
