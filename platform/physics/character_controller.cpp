/*
 * Moves an upright capsule through the world by sweeping it and sliding along what it hits,
 * without forces. Move adds the motion of the ground stood on, lets a Mover do an up, a side and a
 * down pass, then writes back the position and records velocity, flags and ground. The ground's
 * pose saved at the end of one Move is what the next one compares with, so the calls build on each
 * other. SimpleMove adds its own fall speed on top.
 */
#include "physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "physics/physics.h"
#include "physics/physics_settings.h"
#include "physics/physics_world.h"
#include "physics/shape_math.h"

namespace engine {

using detail::ColliderEntry;
using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {

// Bounds the work in a corner where surfaces keep turning the motion; what is left after the
// fourth sweep is dropped.
constexpr int kMaxSlides = 4;
// Kept between the swept shape and what it hits, so that the next sweep starts outside.
constexpr float kBackOff = 1e-4f;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool UsableLength(float v, const char* what, const CharacterController& c) {
    if (std::isfinite(v) && v >= 0) return true;
    Log::WarningF(
        "CharacterController on '{}': {} must be finite and not negative (got {}); "
        "unchanged",
        c.name(), what, v);
    return false;
}

struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vector3 normal;
    Collider* collider = nullptr;
};

// The nearest solid collider the controller's capsule meets on its way, skipping its own
// hierarchy, layers it does not collide with and surfaces it moves away from or along.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const CharacterController& self, Vector3 dir)
        : self(self), layer(self.gameObject()->layer()), dir(ToBt(dir)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Collider* c = PhysicsWorld::EntryOf(object)->collider;
        if (c == &self || !c->alive() || c->isTrigger()) return false;
        if (PhysicsWorld::InOwnHierarchy(self, *c)) return false;
        return detail::Settings().LayersCollide(layer, c->gameObject()->layer());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        // The normal may come in the hit object's own space and is then rotated into world space,
        // since the test below compares it with a world direction.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
        // Returning the unchanged fraction ignores this hit and keeps the sweep looking; a zero
        // normal could not be normalized.
        if (n.fuzzyZero()) return m_closestHitFraction;
        n.normalize();
        // Both vectors have unit length. A capsule touching a floor while moving along it gets a
        // dot product near 0, and without this test that floor would stop it at once.
        if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            best.hit = true;
            best.fraction = r.m_hitFraction;
            best.normal = FromBt(n);
            best.collider = PhysicsWorld::EntryOf(r.m_hitCollisionObject)->collider;
        }
        return m_closestHitFraction;
    }
    const CharacterController& self;
    int layer;
    btVector3 dir;
    SweepHit best;
};

CollisionFlags Classify(Vector3 normal) {
    if (normal.y > 1e-3f) return CollisionFlags::Below;
    if (normal.y < -1e-3f) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// One move: an up pass (the motion's rise and the step lift), a side pass and a down pass
// (the motion's fall and the lift taken back), each sliding along what it meets.
class Mover {
  public:
    Mover(PhysicsWorld& world, const CharacterController& cc, float radius, float height)
        : world_(world),
          cc_(cc),
          shape_(radius + cc.skinWidth(), std::max(height - 2.0f * radius, 0.0f)),
          cosSlope_(std::cos(cc.slopeLimit() * Mathf::Deg2Rad)) {}

    Vector3 position;
    CollisionFlags flags = CollisionFlags::None;
    Collider* ground = nullptr;

    void Run(Vector3 center, Vector3 motion, bool wasGrounded, float height) {
        position = center;
        Vector3 side(motion.x, 0, motion.z);
        float up = std::max(motion.y, 0.0f), down = std::max(-motion.y, 0.0f);
        float lift = 0;
        // Only a grounded controller that moves sideways is lifted; in the air a lift would let it
        // climb ledges in mid-jump.
        if (cc_.stepOffset() > 0 && wasGrounded && side.sqrMagnitude() > 1e-12f)
            lift = std::min(cc_.stepOffset(), height);
        float risen = 0;
        riseRequested_ = up > 0;
        if (up + lift > 0) {
            float before = position.y;
            Slide(Vector3(0, up + lift, 0), Pass::Up);
            // Measured, not assumed, because a ceiling may cut the rise short.
            risen = position.y - before;
        }
        if (side.sqrMagnitude() > 1e-12f) Slide(side, Pass::Side);
        // Takes back only the part of the rise that was lift. Rising 0.1 with a lift of 0.3 gives
        // a risen of 0.4 and a drop of 0.3; if a ceiling stops it at 0.2, the drop is 0.1.
        float drop = down + std::max(risen - up, 0.0f);
        if (drop > 0) Slide(Vector3(0, -drop, 0), Pass::Down);
    }

  private:
    enum class Pass { Up, Side, Down };

    SweepHit Sweep(Vector3 from, Vector3 motion) {
        SweepCallback cb(cc_, motion.normalized());
        btTransform a(btQuaternion::getIdentity(), ToBt(from));
        btTransform b(btQuaternion::getIdentity(), ToBt(from + motion));
        world_.queries().convexSweepTest(&shape_, a, b, cb, 0);
        return cb.best;
    }

    // Sweeps, advances to the hit, bends the rest of the motion along the surface and repeats
    // until nothing is left or the sweeps run out.
    void Slide(Vector3 motion, Pass pass) {
        Vector3 remaining = motion;
        for (int i = 0; i < kMaxSlides; ++i) {
            float length = remaining.magnitude();
            if (length < 1e-6f) return;
            Vector3 dir = remaining / length;
            SweepHit hit = Sweep(position, remaining);
            if (!hit.hit) {
                position += remaining;
                return;
            }
            // With length 0.5 and a hit at 0.4 it advances 0.1999 and keeps 0.3001 to slide with.
            // The floor of 0 prevents a step backwards when the hit is closer than the back-off.
            float advance = std::max(hit.fraction * length - kBackOff, 0.0f);
            position += dir * advance;
            CollisionFlags kind = Classify(hit.normal);
            // A ceiling met by the step lift alone is not reported, as the caller asked for no
            // rise.
            if (pass != Pass::Up || riseRequested_) flags = flags | kind;
            // Noted before the slope test, so a steep slope counts as ground too; a later hit from
            // above replaces it.
            if (kind == CollisionFlags::Below) ground = hit.collider;
            Vector3 left = dir * (length - advance);
            Vector3 n = hit.normal;
            bool walkable = n.y >= cosSlope_;
            if (pass == Pass::Down) {
                // Standing on walkable ground ends the fall; steep ground lets it slide.
                if (walkable) return;
                left = Vector3::ProjectOnPlane(left, n);
            } else if (pass == Pass::Side && walkable && kind == CollisionFlags::Below) {
                // On a walkable slope the projection turns part of the sideways motion into
                // climbing.
                left = Vector3::ProjectOnPlane(left, n);
            } else {
                // Too steep a slope acts as an upright wall. Moving (1, 0, 0) against the normal
                // (-0.8, 0.6, 0) leaves nothing, while projecting on the plane would leave (0.36,
                // 0.48, 0) and climb it.
                Vector3 wall = Vector3(n.x, 0, n.z).normalized();
                // A normal straight up or down has no horizontal part to use as a wall, so the
                // plane itself is used.
                left = wall == Vector3::zero() ? Vector3::ProjectOnPlane(left, n)
                                               : left - wall * Vector3::Dot(left, wall);
                if (pass == Pass::Side) left.y = 0;
            }
            remaining = left;
        }
    }

    PhysicsWorld& world_;
    const CharacterController& cc_;
    btCapsuleShape shape_;
    float cosSlope_;
    bool riseRequested_ = false;  // the up pass is more than the step lift
};

}  // namespace

void CharacterController::SetCenter(Vector3 center) {
    if (!Finite(center)) {
        Log::WarningF("CharacterController on '{}': the centre must be finite; unchanged", name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    if (!UsableLength(radius, "the radius", *this)) return;
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (!UsableLength(height, "the height", *this)) return;
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    if (!std::isfinite(degrees)) return;
    // Takes effect at the next Move, which reads the limit when it builds its Mover.
    slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetStepOffset(float stepOffset) {
    if (UsableLength(stepOffset, "the step offset", *this)) stepOffset_ = stepOffset;
}

void CharacterController::SetSkinWidth(float skinWidth) {
    if (UsableLength(skinWidth, "the skin width", *this)) skinWidth_ = skinWidth;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!alive() || !isActiveAndEnabled()) {
        // Warns once per inactive spell, not every frame; the next Move while active arms the
        // warning again.
        if (!warnedDisabled_)
            Log::WarningF("CharacterController.Move called on the inactive controller of '{}'",
                          name());
        warnedDisabled_ = true;
        return CollisionFlags::None;
    }
    warnedDisabled_ = false;
    if (!Finite(motion)) {
        Log::WarningF("CharacterController on '{}': Move with a displacement that is not finite",
                      name());
        return CollisionFlags::None;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQueries();
    Transform* t = transform();
    Vector3 start = t->position();
    Vector3 center = t->TransformPoint(center_);

    // Ride the ground stood on: its motion since then carries the controller.
    Vector3 carry;
    ColliderEntry* groundEntry = ground_ ? PhysicsWorld::EntryOf(*ground_) : nullptr;
    if (groundEntry && groundEntry->proxy) {
        btTransform now = groundEntry->proxy->getWorldTransform();
        btTransform then = ToBt(groundPosition_, groundRotation_);
        // Puts the centre into the ground's old frame and back out through its new one, so turning
        // ground swings the controller round as well. Ground that slid from x 2 to 2.5 gives a
        // carry of 0.5 in x.
        carry = FromBt(now * (then.inverse() * ToBt(center))) - center;
    }

    Vector3 scale = t->lossyScale();
    float radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // Never shorter than two radii: radius 0.5 under an x scale of 2 becomes 1, and a height of
    // 1.8 is then raised to 2, a sphere.
    float height = std::max(height_ * std::fabs(scale.y), 2.0f * radius);
    Mover mover(world, *this, radius, height);
    // The carry is swept together with the motion, so moving ground cannot push the controller
    // through a wall.
    mover.Run(center, carry + motion, isGrounded(), height);

    // Standing still leaves the transform, and so its pose version, as it was.
    Vector3 end = start + (mover.position - center);
    if (end.x != start.x || end.y != start.y || end.z != start.z) t->SetPosition(end);
    if (ColliderEntry* own = PhysicsWorld::EntryOf(*this)) world.SyncProxy(*own);
    float dt = Time::deltaTime();
    // Taken from the distance really covered, so it includes the carry and leaves out what
    // obstacles blocked.
    velocity_ = dt > 0 ? (t->position() - start) / dt : Vector3::zero();
    collisionFlags_ = mover.flags;
    ground_ = mover.ground;
    ColliderEntry* now = mover.ground ? PhysicsWorld::EntryOf(*mover.ground) : nullptr;
    if (now && now->proxy) {
        // The pose the next Move measures the carry from. Ground without a proxy has none and is
        // forgotten below.
        const btTransform& pose = now->proxy->getWorldTransform();
        groundPosition_ = FromBt(pose.getOrigin());
        groundRotation_ = FromBt(pose.getRotation());
    } else {
        ground_ = nullptr;
    }
    return collisionFlags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    float dt = Time::deltaTime();
    if (isGrounded()) fallSpeed_ = 0;
    // Gravity is added even on the ground, so that the down pass meets the floor again and the
    // controller stays grounded. With gravity -10 and a dt of 0.02 the speed is -0.2 and the
    // motion -0.004; a second airborne call makes it -0.4. The y of the given speed is ignored.
    fallSpeed_ += Physics::gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded()) fallSpeed_ = 0;
    return isGrounded();
}

Bounds CharacterController::bounds() const {
    Vector3 scale = transform()->lossyScale();
    float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. A capsule
    // shorter than two radii gives 0, a sphere.
    float half = std::max(height_ * std::fabs(scale.y) * 0.5f - r, 0.0f);
    Vector3 c = transform()->TransformPoint(center_);
    return detail::CapsuleBounds(c - Vector3(0, half, 0), c + Vector3(0, half, 0), r);
}

Vector3 CharacterController::ClosestPoint(Vector3 position) const {
    Vector3 scale = transform()->lossyScale();
    float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
    float half = std::max(height_ * std::fabs(scale.y) * 0.5f - r, 0.0f);
    // As in bounds, the object's rotation moves the centre but never tilts the capsule, whose ends
    // lie straight above and below it. The two methods and Move must agree on radius and height.
    Vector3 c = transform()->TransformPoint(center_);
    return detail::ClosestOnCapsule(c - Vector3(0, half, 0), c + Vector3(0, half, 0), r, position);
}

}  // namespace engine
