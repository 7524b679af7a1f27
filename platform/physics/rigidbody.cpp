/*
 * Holds a rigid body's settings and passes motion and forces to its Bullet body. entry_ splits
 * most methods in two: while it is set, they read and write the simulated body, and otherwise they
 * fall back on the stored velocities or the transform. Mass, constraint and kinematic changes are
 * stored first and then announced to PhysicsWorld through BodyChanged, which takes them from the
 * component. Explosions measure their falloff against the colliders and end in AddForce, so both
 * share its handling of modes.
 */
#include "physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "physics/collider.h"
#include "physics/physics_world.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool UsableDrag(float v, const char* what, const Rigidbody& rb) {
    if (std::isfinite(v) && v >= 0) return true;
    Log::WarningF("Rigidbody on '{}': {} must be finite and not negative (got {}); unchanged",
                  rb.name(), what, v);
    return false;
}

// Whether p lies on the side of the mesh's centre of every triangle plane: inside a closed convex
// mesh, which is what a body simulates of a mesh (its hull).
bool InsideConvexMesh(const MeshCollider& collider, Vector3 p) {
    const std::shared_ptr<Mesh>& mesh = collider.sharedMesh();
    // An empty mesh counts as not inside, and the caller then falls back on ClosestPoint. This
    // also keeps the division by the vertex count below away from zero.
    if (!mesh || mesh->vertices.empty() || mesh->triangles.size() < 3) return false;
    const Transform* t = collider.transform();
    std::vector<Vector3> world;
    world.reserve(mesh->vertices.size());
    Vector3 centre;
    for (Vector3 v : mesh->vertices) {
        world.push_back(t->TransformPoint(v));
        centre += world.back();
    }
    // The mean of the vertices lies within their convex hull, so it can stand for the inner side
    // of each plane.
    centre = centre / static_cast<float>(world.size());
    int count = static_cast<int>(world.size());
    const auto& tri = mesh->triangles;
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        int i0 = tri[i], i1 = tri[i + 1], i2 = tri[i + 2];
        // Triangles that name a vertex outside the list are skipped, so they neither read past the
        // end nor decide the result.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        Vector3 a = world[static_cast<size_t>(i0)];
        Vector3 n =
            Vector3::Cross(world[static_cast<size_t>(i1)] - a, world[static_cast<size_t>(i2)] - a);
        // The product is negative only when p and the centre are on opposite sides of the plane.
        // Reversing a triangle's winding flips both signs and changes nothing. A point on the
        // plane, or a triangle without area, gives 0 and does not rule p out.
        if (Vector3::Dot(n, p - a) * Vector3::Dot(n, centre - a) < 0) return false;
    }
    return true;
}

// The distance from p to the nearest of the body's solid colliders (0 inside one); to the body's
// position when it has none.
float DistanceToColliders(const Rigidbody& rb, Vector3 p) {
    // Infinity marks that no collider counted; the last line then uses the body's position
    // instead.
    float nearest = Mathf::Infinity;
    for (Collider* collider : rb.GetComponentsInChildren<Collider>()) {
        // GetComponentsInChildren can also find colliders that belong to another body further
        // down; the attachedRigidbody test leaves those out.
        if (!collider->enabled() || collider->isTrigger() || collider->attachedRigidbody() != &rb)
            continue;
        auto* mesh = dynamic_cast<MeshCollider*>(collider);
        if (mesh && InsideConvexMesh(*mesh, p)) return 0.0f;
        nearest = std::min(nearest, Vector3::Distance(collider->ClosestPoint(p), p));
    }
    return nearest == Mathf::Infinity ? Vector3::Distance(rb.position(), p) : nearest;
}

}  // namespace

// Existing() is used instead of Get() so that destroying a body cannot create a physics world just
// to leave it.
Rigidbody::~Rigidbody() {
    if (entry_)
        if (auto* world = PhysicsWorld::Existing()) world->Unregister(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Rigidbody::OnDisable() {
    if (auto* world = PhysicsWorld::Existing()) world->Unregister(this);
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused as well as negative values, since Bullet takes a mass of 0 to mean a body
    // that does not move.
    if (!std::isfinite(mass) || mass <= 0) {
        Log::WarningF("Rigidbody on '{}': the mass must be positive (got {}); unchanged", name(),
                      mass);
        return;
    }
    mass_ = mass;
    if (entry_) PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetDrag(float drag) {
    // Unlike the mass, drag is only stored and no BodyChanged call follows; the same goes for
    // angular drag and gravity use.
    if (UsableDrag(drag, "drag", *this)) drag_ = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (UsableDrag(angularDrag, "angular drag", *this)) angularDrag_ = angularDrag;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // The stored velocities are cleared so that a body held outside the world does not regain an
    // old speed when it becomes dynamic again.
    if (kinematic) velocity_ = angularVelocity_ = Vector3::zero();
    if (entry_) PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (entry_) PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return Vector3::zero();
    // The Bullet body holds the current velocity while there is an entry; velocity_ is only the
    // value kept outside the world.
    return entry_ ? FromBt(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Finite(velocity)) {
        Log::WarningF("Rigidbody on '{}': the velocity must be finite; unchanged", name());
        return;
    }
    if (isKinematic_) return;
    // Bullet's setter does not apply the linear factor, so it is applied here. With a factor of
    // (1, 0, 1), a velocity of (3, 4, 0) becomes (3, 0, 0), and the locked axis stays at rest.
    if (entry_)
        entry_->body->setLinearVelocity(ToBt(velocity) * entry_->body->getLinearFactor());
    else
        velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return Vector3::zero();
    return entry_ ? FromBt(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!Finite(angularVelocity)) {
        Log::WarningF("Rigidbody on '{}': the angular velocity must be finite; unchanged", name());
        return;
    }
    if (isKinematic_) return;
    if (entry_)
        entry_->body->setAngularVelocity(ToBt(angularVelocity) * entry_->body->getAngularFactor());
    else
        angularVelocity_ = angularVelocity;
}

Vector3 Rigidbody::position() const {
    return entry_ ? FromBt(entry_->body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return entry_ ? FromBt(entry_->body->getWorldTransform().getRotation())
                  : transform()->rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
    transform()->SetPosition(position);
    if (!entry_) return;
    // rotation() reads the body while there is an entry, so a teleport keeps the simulated
    // rotation. The velocity is not touched.
    btTransform pose = ToBt(position, rotation());
    entry_->body->setCenterOfMassTransform(pose);
    // Recorded as the last synced pose, and read back from the transform so that it matches what
    // the transform will report.
    entry_->readPosition = transform()->position();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    transform()->SetRotation(rotation);
    if (!entry_) return;
    // Bullet's pose needs a unit quaternion; position() supplies the body's own place, so only the
    // rotation changes.
    btTransform pose = ToBt(position(), rotation.normalized());
    entry_->body->setCenterOfMassTransform(pose);
    entry_->readRotation = transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    // The target waits in the entry for the next step, and a second call before then replaces the
    // first. Without an entry there is no step to wait for, so the transform moves at once.
    if (entry_)
        entry_->movePosition = position;
    else
        transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (entry_)
        entry_->moveRotation = rotation.normalized();
    else
        transform()->SetRotation(rotation);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_ || !entry_) return;
    if (!Finite(force)) {
        Log::WarningF("Rigidbody on '{}': AddForce with a force that is not finite", name());
        return;
    }
    btRigidBody* body = entry_->body.get();
    btVector3 f = ToBt(force);
    // For a body of mass 2 and a step of 0.02 s, a value of 10 adds 0.1 to the speed as Force, 0.2
    // as Acceleration, 5 as Impulse and 10 as VelocityChange. The first two gather until the next
    // step; the other two change the velocity immediately.
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels the division Bullet makes when it turns force into
            // acceleration.
            body->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // The factor is applied by hand because setLinearVelocity skips it, while Bullet's
            // force and impulse calls apply it themselves.
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (isKinematic_ || !entry_) return;
    Vector3 at = position();
    float falloff = 1.0f;
    if (explosionRadius > 0) {
        float distance = DistanceToColliders(*this, explosionPosition);
        if (distance >= explosionRadius) return;
        // With a radius of 10 and the nearest collider 2.5 away, the falloff is 0.75, so a force
        // of 100 pushes with 75. The early return above keeps it from turning negative and pulling
        // the body in.
        falloff = 1.0f - distance / explosionRadius;
    }
    // Lowering the centre affects only the direction, not the distance above. With the explosion
    // at the origin, the body at (3, 0, 0) and a modifier of 4, the direction is (0.6, 0.8, 0).
    Vector3 dir = (at - (explosionPosition - Vector3(0, upwardsModifier, 0))).normalized();
    // A body exactly at the lowered centre has no direction away from it, so it is pushed up.
    if (dir == Vector3::zero()) dir = Vector3::up();
    AddForce(dir * (explosionForce * falloff), mode);
}

}  // namespace engine
