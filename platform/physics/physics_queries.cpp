// The physics world's queries: ray casts and sphere overlaps.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "physics/physics.h"
#include "physics/physics_world.h"

namespace engine {

using detail::ColliderEntry;
using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {

bool HitsTriggers(QueryTriggerInteraction triggers) {
    if (triggers == QueryTriggerInteraction::UseGlobal) return Physics::queriesHitTriggers();
    return triggers == QueryTriggerInteraction::Collide;
}

// The filter shared by ray casts and sphere overlaps. The alive check comes first, so a destroyed
// collider is turned away before its trigger flag or object is read.
bool Accepts(const ColliderEntry& e, int layerMask, bool triggers) {
    const Collider* c = e.collider;
    if (!c->alive()) return false;
    if (c->isTrigger() && !triggers) return false;
    int layer = c->gameObject()->layer();
    // The range is checked before the shift, which is undefined for a negative count or one of 32
    // and more. With DefaultRaycastLayers, layer 2 finds its bit clear and is rejected.
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1);
}

// A raw hit: fraction runs from 0 at the ray's start to 1 at its end, and the normal is in world
// space.
struct Hit {
    ColliderEntry* entry;
    float fraction;
    btVector3 normal;
};

// Every accepted collider the ray hits; with closestOnly, only the nearest is kept.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(int layerMask, bool triggers, bool closestOnly)
        : layerMask(layerMask), triggers(triggers), closestOnly(closestOnly) {
        // Mesh triangles facing away from the ray are ignored, so a ray that starts inside a mesh
        // passes out through its surface without a hit.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Replaces Bullet's own group and mask test, so only Accepts decides which objects the ray is
    // tested against.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return Accepts(*PhysicsWorld::EntryOf(object), layerMask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // A normal given in the object's space is turned by the rotation alone; a direction must
        // not pick up the translation.
        btVector3 normal =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({PhysicsWorld::EntryOf(r.m_collisionObject), r.m_hitFraction, normal});
        m_collisionObject = r.m_collisionObject;
        // Leaving the fraction as it was keeps the ray at full length, so farther colliders are
        // still reported. Lowering it, as closestOnly does below, lets Bullet pass over whatever
        // lies beyond this hit.
        if (!closestOnly) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    int layerMask;
    bool triggers;
    bool closestOnly;
    std::vector<Hit> hits;
};

// The ray's length: maxDistance, or as far as anything in the world reaches.
float RayLength(btCollisionWorld& world, Vector3 origin, float maxDistance) {
    btVector3 lo, hi;
    world.getBroadphase()->getBroadphaseAabb(lo, hi);
    float reach = 0;
    // The low three bits of i choose low or high on x, y and z: i = 5 is high x, low y, high z.
    // Nothing in the box is farther from the origin than its farthest corner.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(),
                       (i & 4) ? hi.z() : lo.z());
        reach = std::max(reach, Vector3::Distance(origin, corner));
    }
    // Makes an infinite maxDistance finite, since the ray needs a real end point. With a reach of
    // 17, infinity becomes 18 while a maxDistance of 5 stays 5.
    return std::min(maxDistance, reach + 1.0f);
}

// The common path of all Raycast and RaycastAll calls: check the input, cast, reduce to one hit
// per collider, sort. An empty result means either no hit or input that can't be used.
std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, bool closestOnly) {
    std::vector<RaycastHit> out;
    auto finite = [](Vector3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    if (!finite(origin) || !finite(direction)) {
        Log::Warning("Raycast: the origin or direction is not a number; no hit");
        return out;
    }
    Vector3 dir = direction.normalized();
    // The negated comparison also refuses a NaN maxDistance.
    if (dir == Vector3::zero() || !(maxDistance > 0)) return out;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Must come before RayLength as well as the cast, since both read the world's broadphase.
    world.PrepareQueries();
    float length = RayLength(world.queries(), origin, maxDistance);
    if (!(length > 0)) return out;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector collector(layerMask, HitsTriggers(triggers), closestOnly);
    world.queries().rayTest(from, to, collector);

    // One hit per collider, its nearest.
    std::vector<Hit> hits;
    // A mesh can report several triangles for one collider: fractions 0.6 and 0.2 on the same
    // entry leave only 0.2.
    for (const Hit& h : collector.hits) {
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const Hit& k) { return k.entry == h.entry; });
        if (same == hits.end())
            hits.push_back(h);
        else if (h.fraction < same->fraction)
            *same = h;
    }
    for (const Hit& h : hits) {
        RaycastHit hit;
        // The fraction is of the shortened length, not of maxDistance: 0.25 of a length of 40 is
        // 10.
        hit.distance = h.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = FromBt(h.normal).normalized();
        hit.collider = h.entry->collider;
        hit.rigidbody = hit.collider->attachedRigidbody();
        hit.transform = hit.collider->transform();
        out.push_back(hit);
    }
    // The id settles equal distances, so the order doesn't depend on the order in which Bullet
    // visits objects.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // A closest-only cast may have gathered several colliders on its way to the nearest, which the
    // sort has put first.
    if (closestOnly && out.size() > 1) out.resize(1);
    return out;
}

// Broadphase candidates whose boxes touch the query box.
struct Candidates : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<btCollisionObject*> found;
};

// Records whether a contact pair test finds a point within the threshold. Distances are negative
// for overlap, so a gap of up to 1e-4 still counts as touching.
struct Touch : btCollisionWorld::ContactResultCallback {
    Touch() { m_closestDistanceThreshold = 1e-4f; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= m_closestDistanceThreshold) touching = true;
        return 0;
    }
    bool touching = false;
};

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    // Written only on a hit; after a miss the caller's hitInfo keeps its old contents.
    hitInfo = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Refuses negative, NaN and infinite radii. Zero passes and is raised to 1e-4 below, so it
    // acts as a point test.
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::WarningF("Physics.OverlapSphere: radius {} is not usable", radius);
        return out;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQueries();
    btSphereShape shape(std::max(radius, 1e-4f));
    // The probe lives on the stack and is never added to the world, so it can't turn up among its
    // own candidates.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    btVector3 lo, hi;
    shape.getAabb(probe.getWorldTransform(), lo, hi);
    Candidates candidates;
    world.queries().getBroadphase()->aabbTest(lo, hi, candidates);
    bool hitTriggers = HitsTriggers(triggers);
    for (btCollisionObject* object : candidates.found) {
        ColliderEntry* e = PhysicsWorld::EntryOf(object);
        if (!Accepts(*e, layerMask, hitTriggers)) continue;
        Touch touch;
        // The candidates only share box space with the sphere; one near a corner of the box can
        // still miss it, so the real shapes are tested here.
        world.queries().contactPairTest(&probe, object, touch);
        if (touch.touching) out.push_back(e->collider);
    }
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncProxies();
}

}  // namespace engine
