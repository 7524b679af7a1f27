#pragma once
// Where riders appear: random points on the ground's meshes, evenly spread over their area.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class MeshCollider;
}

namespace Lumoworks::MiniGames::Bump {

class SpawnGround : public engine::Component {
  public:
    std::vector<engine::Ref<engine::MeshCollider>> groundMeshColliders;  // editor-set

    // A point of a random collider's mesh, in the mesh's own coordinates, at height 0; the origin
    // (logged) when there is no collider, mesh or triangle to draw from.
    virtual engine::Vector3 GetRandomPointOnMeshCollider();
};

}  // namespace Lumoworks::MiniGames::Bump
