/*
 * Puts a component's face on a Box2D body. While body_ is set, position and velocity are read from
 * it; otherwise they come from the transform and the kept velocity. Nothing here assigns body_;
 * enabling and disabling only register with the physics world, which is a friend of the class.
 */
#include "physics2d/rigidbody2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "physics2d/physics2d_world.h"

namespace engine {

using detail::Physics2DWorld;

Rigidbody2D::~Rigidbody2D() {
    if (body_)
        if (auto* world = Physics2DWorld::Existing()) world->Unregister(this);
}

void Rigidbody2D::OnEnable() {
    Physics2DWorld::Get().Register(this);
}

void Rigidbody2D::OnDisable() {
    if (auto* world = Physics2DWorld::Existing()) world->Unregister(this);
}

void Rigidbody2D::SetMass(float mass) {
    // The finite test is also what stops NaN, for which mass <= 0 is false.
    if (!std::isfinite(mass) || mass <= 0) {
        Log::WarningF("Rigidbody2D on '{}': the mass must be positive (got {}); unchanged", name(),
                      mass);
        return;
    }
    mass_ = mass;
    if (body_) Physics2DWorld::Get().Changed();
}

Vector2 Rigidbody2D::position() const {
    if (body_) return Vector2(body_->GetPosition().x, body_->GetPosition().y);
    return Vector2(transform()->position().x, transform()->position().y);
}

void Rigidbody2D::SetPosition(Vector2 position) {
    // The transform keeps its z, as the simulation knows only x and y. The body is moved as well,
    // so position() gives the new place at once instead of after a step.
    transform()->SetPosition(Vector3(position.x, position.y, transform()->position().z));
    if (body_) body_->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
}

Vector2 Rigidbody2D::velocity() const {
    if (body_) return Vector2(body_->GetLinearVelocity().x, body_->GetLinearVelocity().y);
    return velocity_;
}

namespace {

bool Finite(const Rigidbody2D& body, Vector2 v, const char* what) {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::WarningF("Rigidbody2D on '{}': a {} that is not finite is refused", body.name(), what);
    return false;
}

}  // namespace

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(*this, velocity, "velocity")) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (!body_ || !Finite(*this, force, "force")) return;
    // The true wakes a sleeping body, which would otherwise ignore the force.
    body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

}  // namespace engine
