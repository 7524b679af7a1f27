/*
 * Handles the touch between two riders and the looks and tuning that both kinds share.
 * OnCollisionEnter stores the contact point, pushes the other body, shakes both balls and then
 * calls OnBump for the subclass. The push is currentSpeed times forceValue, so a subclass has to
 * keep currentSpeed up to date. TakeSettings has to run first, since the force and its growth are
 * 0 until then.
 */
#include "minigames/bump/character_base.h"

#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_settings.h"
#include "physics/collider.h"
#include "physics/collision.h"
#include "physics/rigidbody.h"
#include "presentation/camera_service.h"
#include "tween/transform_tweens.h"

namespace Lumoworks::MiniGames::Bump {

namespace {

// Seconds a contact burst stays.
constexpr float kBurstLifetime = 2;

}  // namespace

// Looked up on first use and then kept. Null when the object has no body, so callers test the
// result.
engine::Rigidbody* CharacterBase::rb() {
    if (!_rb) _rb = GetComponent<engine::Rigidbody>();
    return _rb.get();
}

void CharacterBase::SetForceValue(float value) {
    forceValue = engine::Mathf::Clamp(value, 0.0f, kMaxForce);
}

CameraSystem::CameraService* CharacterBase::cameraService() {
    // Asks again on each call until a service exists, then keeps it.
    if (!_cameraService && Lumo::HasService<CameraSystem::CameraService>())
        _cameraService = Lumo::GetService<CameraSystem::CameraService>();
    return _cameraService.get();
}

void CharacterBase::TakeSettings(BumpMiniGameHandler* handler, const CharacterSettings& settings,
                                 engine::Color setBallColor) {
    bumpMiniGameHandler = handler;
    // The values are copied, so a rider's force can grow without touching the settings it shares
    // with others.
    rotateSpeed = settings.rotateSpeed;
    ballRotateSpeed = settings.ballRotateSpeed;
    strengthenValue = settings.strengthenValue;
    SetForceValue(settings.startForceValue);
    // Only the colour needs the ball; the tuning is already in place without one.
    if (!ball) return;
    if (auto* renderer = ball->GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor(setBallColor);
}

void CharacterBase::SetFollowTarget(CharacterBase* target) {
    targetCharacter = target == this ? nullptr : target;
}

void CharacterBase::Strengthen() {
    // Goes through the setter for its limit: 780 plus 50 ends at 800, not 830.
    SetForceValue(forceValue + strengthenValue);
}

void CharacterBase::CollisionEffect() {
    if (!ball) return;
    // Back to the ball's size before the shake; the rewound sequence is done with.
    collisionEffectSequence.Rewind();
    collisionEffectSequence.Kill();
    const engine::Vector3 n = calculateForce.normalized();
    collisionEffectSequence =
        tween::NewSequence()
            .Append(tween::DOShakeScale(ball->transform(), 0.4f, {0.5f * n.x, 0.25f, 0.5f * n.z},
                                        15, 0, true)
                        .SetEase(tween::Ease::InOutSine))
            .SetTarget(*this);
}

bool CharacterBase::RayDetectControl(engine::Vector3 direction) {
    if (!rayTarget) return false;
    engine::Transform* origin = rayTarget->transform();
    return engine::Physics::Raycast(origin->position(), origin->TransformDirection(direction), hit,
                                    rayLenght, groundLayerForRaycast);
}

void CharacterBase::RollBall(engine::Vector3 dragDelta) {
    // Only the length of the drag counts, not its direction. A length of 1, a ball speed of 300
    // and a frame of 0.02 seconds turn the ball by 6 about its x axis.
    if (ball)
        ball->transform()->Rotate(
            {dragDelta.magnitude() * ballRotateSpeed * engine::Time::deltaTime(), 0, 0});
    // The animator is told only on the change to running. Any other state is overwritten, Dead and
    // Success included, so callers have to test IsOver first, as the computer rider's chase step
    // does.
    if (characterState == CharacterState::Moving) return;
    SetAnimatorBool("Idle", false);
    SetAnimatorBool("Run", true);
    characterState = CharacterState::Moving;
}

void CharacterBase::SetAnimatorBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void CharacterBase::SetAnimatorTrigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void CharacterBase::TurnToCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 towards = camera->transform()->position();
    towards.y = 0;
    tween::DOLookAt(transform(), towards, 1).SetEase(tween::Ease::OutBack).SetTarget(*this);
}

void CharacterBase::OnCollisionEnter(const engine::Collision& collision) {
    // The contact list must not be empty, as its first entry is read below.
    if (!collision.collider || collision.contacts.empty()) return;
    auto* other = collision.collider->gameObject()->GetComponent<CharacterBase>();
    if (!other) return;
    collisionCharacter = other;
    calculateForce = collision.contacts.front().point;
    // Only the other rider is pushed here. At speed 1 and force 400 the push is 400; a rider at
    // speed 0 gives none.
    if (engine::Rigidbody* body = other->rb())
        body->AddExplosionForce(currentSpeed * forceValue, calculateForce, kPushRadius);
    // If the other rider gets its own event for the same touch, each ball is shaken twice;
    // CollisionEffect ends the running shake first, so they do not add up.
    other->CollisionEffect();
    CollisionEffect();
    OnBump();
    // Nothing keeps hold of the burst, so its removal is scheduled as it is made.
    if (collisionParticlePrefab)
        engine::Destroy(engine::Instantiate(collisionParticlePrefab, calculateForce,
                                            engine::Quaternion::identity()),
                        kBurstLifetime);
}

}  // namespace Lumoworks::MiniGames::Bump
