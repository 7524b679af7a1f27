/*
 * Hands a character over between its animator and the physics simulation by switching the animator
 * and the kinematic flag of a cached list of bodies. SetRigidbodies fills that list and has to run
 * first, since opening, closing and the bone lookup reach only the bodies it holds. The explosion
 * is separate: it asks the physics world what is in range and does not use the list.
 */
#include "flow/ragdoll_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"

namespace Lumoworks::MiniGames {

void RagdollHandler::SetRigidbodies() {
    rigidbodies.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>())
        rigidbodies.emplace_back(body);
}

engine::Animator* RagdollHandler::AnimatorOnObject() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.get();
}

void RagdollHandler::SetBodiesKinematic(bool kinematic) {
    for (const auto& body : rigidbodies)
        if (body) body->SetIsKinematic(kinematic);
}

void RagdollHandler::OpenRagdoll() {
    if (engine::Animator* animator = AnimatorOnObject()) animator->SetEnabled(false);
    SetBodiesKinematic(false);
}

void RagdollHandler::CloseRagdoll() {
    if (engine::Animator* animator = AnimatorOnObject()) animator->SetEnabled(true);
    SetBodiesKinematic(true);
}

void RagdollHandler::AddForce(std::optional<engine::Vector3> position) {
    // Without a position, an object at (2, 0, 3) gets a centre with x from 1.65 to 2.35, y from
    // 1.2 to 1.5 and z 3.25. The offset does not turn with the object.
    engine::Vector3 centre =
        position
            ? *position
            : transform()->position() + engine::Vector3(engine::Random::Range(-0.35f, 0.35f),
                                                        engine::Random::Range(1.2f, 1.5f), 0.25f);
    // Bodies of other objects in range are pushed too, not just this character's.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius)) {
        auto* body = collider->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->AddExplosionForce(power, centre, radius, engine::Random::Range(0.1f, 0.2f),
                                engine::ForceMode::VelocityChange);
    }
}

engine::Transform* RagdollHandler::GetBoneByName(const std::string& boneName) const {
    for (const auto& body : rigidbodies)
        if (body && body->gameObject()->name() == boneName) return body->transform();
    return nullptr;
}

}  // namespace Lumoworks::MiniGames
