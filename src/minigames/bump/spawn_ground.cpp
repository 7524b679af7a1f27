/*
 * Picks a random collider, then a triangle of its mesh weighted by area, then a point inside that
 * triangle. The index check comes first because the later steps read vertices without bounds
 * checks. Every failure is logged and gives the origin, which a caller cannot tell from a real
 * point.
 */
#include "minigames/bump/spawn_ground.h"

#include <vector>

#include "core/ienumerable_extensions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "physics/collider.h"

namespace Lumoworks::MiniGames::Bump {

engine::Vector3 SpawnGround::GetRandomPointOnMeshCollider() {
    engine::Ref<engine::MeshCollider> collider =
        IEnumerableExtensions::GetRandom(groundMeshColliders);
    if (!collider) {
        engine::Log::Error("SpawnGround has no ground mesh collider to spawn on");
        return engine::Vector3::zero();
    }
    const std::shared_ptr<engine::Mesh>& mesh = collider->sharedMesh();
    if (!mesh) {
        engine::Log::Error("The ground mesh collider of SpawnGround has no mesh");
        return engine::Vector3::zero();
    }
    const std::vector<engine::Vector3>& vertices = mesh->vertices;
    const std::vector<int>& triangles = mesh->triangles;
    // Rounds down, so leftover indices that form no full triangle are ignored: 10 indices give 3
    // triangles.
    const size_t triangleCount = triangles.size() / 3;
    for (size_t i = 0; i < triangleCount * 3; ++i)
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
            engine::Log::Error("The ground mesh " + mesh->name +
                               " has a triangle past its vertices");
            return engine::Vector3::zero();
        }
    auto corner = [&](size_t triangle, size_t k) { return vertices[triangles[triangle * 3 + k]]; };

    // Running totals make a triangle's chance match its area: areas 1 and 3 give totals 1 and 4,
    // and a draw of 2 lands in the second.
    std::vector<float> runningArea(triangleCount);
    float total = 0;
    for (size_t i = 0; i < triangleCount; ++i) {
        const engine::Vector3 a = corner(i, 0);
        total += engine::Vector3::Cross(corner(i, 1) - a, corner(i, 2) - a).magnitude() * 0.5f;
        runningArea[i] = total;
    }
    const float drawn = engine::Random::value() * total;
    // Stays -1 when the mesh has no triangles, as the loop then has nothing to visit.
    int triIndex = -1;
    for (size_t i = 0; i < triangleCount; ++i)
        if (runningArea[i] >= drawn) {
            triIndex = static_cast<int>(i);
            break;
        }
    if (triIndex == -1) {
        engine::Log::Error("triIndex should never be -1");
        return engine::Vector3::zero();
    }
    float u = engine::Random::value();
    float v = engine::Random::value();
    // Folds the outer half of the parallelogram back into the triangle without crowding any part:
    // 0.8 and 0.6 become 0.2 and 0.4.
    if (u + v >= 1) {
        u = 1 - u;
        v = 1 - v;
    }
    const size_t t = static_cast<size_t>(triIndex);
    const engine::Vector3 a = corner(t, 0);
    const engine::Vector3 point = a + (corner(t, 1) - a) * u + (corner(t, 2) - a) * v;
    return {point.x, 0, point.z};
}

}  // namespace Lumoworks::MiniGames::Bump
