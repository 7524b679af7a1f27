#include "physics/rigidbody.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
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

}  // namespace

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
    if (!std::isfinite(mass) || mass <= 0) {
        Log::WarningF("Rigidbody on '{}': the mass must be positive (got {}); unchanged", name(),
                      mass);
        return;
    }
    mass_ = mass;
    if (entry_) PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetDrag(float drag) {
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
    if (kinematic) velocity_ = angularVelocity_ = Vector3::zero();
    if (entry_) PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (entry_) PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return Vector3::zero();
    return entry_ ? FromBt(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Finite(velocity)) {
        Log::WarningF("Rigidbody on '{}': the velocity must be finite; unchanged", name());
        return;
    }
    if (isKinematic_) return;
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
    btTransform pose = ToBt(position, rotation());
    entry_->body->setCenterOfMassTransform(pose);
    entry_->readPosition = transform()->position();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    transform()->SetRotation(rotation);
    if (!entry_) return;
    btTransform pose = ToBt(position(), rotation.normalized());
    entry_->body->setCenterOfMassTransform(pose);
    entry_->readRotation = transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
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
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (isKinematic_ || !entry_) return;
    Vector3 at = position();
    float distance = Vector3::Distance(at, explosionPosition);
    float falloff = 1.0f;
    if (explosionRadius > 0) {
        if (distance >= explosionRadius) return;
        falloff = 1.0f - distance / explosionRadius;
    }
    Vector3 dir = (at - (explosionPosition - Vector3(0, upwardsModifier, 0))).normalized();
    if (dir == Vector3::zero()) dir = Vector3::up();
    AddForce(dir * (explosionForce * falloff), mode);
}

}  // namespace engine
