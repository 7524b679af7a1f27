#pragma once
// The physics world's settings and queries. The world steps in the fixed step: kinematic bodies
// and colliders without a body take their transforms' poses (MovePosition targets first), the
// simulation runs, dynamic bodies write their poses back, then the trigger and collision hooks
// run, ordered by the colliders' instance ids. Queries see the poses of the last step (colliders
// added since are seen where they are); SyncTransforms brings them up to date at once.

#include <vector>

#include "engine/core/math.h"
#include "physics/collider.h"
#include "physics/collision.h"
#include "physics/layer_mask.h"
#include "physics/rigidbody.h"

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,
    Collide
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

class Physics {
  public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // (0, -9.81, 0) at the start.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // Whether queries hit triggers when they say UseGlobal; true at the start.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The collision matrix: ignored layer pairs neither collide nor report triggers or contacts.
    // Layers 0-31. Every pair collides at the start.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The closest hit along the ray within maxDistance, against colliders on the mask's layers.
    // A ray starting inside a collider does not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider (its nearest), sorted by distance (ties by instance id).
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere, ordered by instance id.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Takes every collider's pose from its transform now, for the queries that follow.
    static void SyncTransforms();
};

}  // namespace engine
