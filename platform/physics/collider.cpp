/*
 * Ties a collider's place in the physics world to its enabled state, and finds the rigid body it
 * belongs to by walking up its parents.
 */
#include "physics/collider.h"

#include "engine/core/game_object.h"
#include "physics/physics_world.h"
#include "physics/rigidbody.h"

namespace engine {

using detail::PhysicsWorld;

Collider::~Collider() {
    // Existing() may give null, so a collider that outlives the world skips this.
    if (entry_)
        if (auto* world = PhysicsWorld::Existing()) world->Unregister(this, false);
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
}

// A disabled body doesn't end the search; a parent's enabled one is still found.
Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get());
                body && body->alive() && body->isActiveAndEnabled())
                return body;
    return nullptr;
}

void Collider::ShapeChanged() {
    if (entry_) PhysicsWorld::Get().ShapeChanged(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Collider::OnDisable() {
    if (auto* world = PhysicsWorld::Existing()) world->Unregister(this);
}

}  // namespace engine
