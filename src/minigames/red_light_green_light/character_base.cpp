/*
 * Moves a runner each frame by its current speed and turns orders into state changes that gate
 * this movement. Move and Stop replace the speed tween held in moveSequence; Update applies the
 * speed that tween writes and works the warning icon from the radar's green time. Success and Kill
 * end the run, after which Update, Move and Rotate return at once. Both may call the virtual Stop,
 * so they set their final state only after it has returned.
 */
#include "minigames/red_light_green_light/character_base.h"

#include <string>

#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "flow/ragdoll_handler.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "physics/character_controller.h"
#include "presentation/camera_service.h"
#include "tasks/awaitables.h"
#include "tween/material_tweens.h"
#include "tween/transform_tweens.h"
#include "tween/value_tweens.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

namespace {

// Green time left between which a moving runner shows its warning.
constexpr float kWarningFrom = 0.75f;
constexpr float kWarningUntil = 0.1f;

}  // namespace

vcam::VirtualCameraBase* WonCamera() {
    if (!Lumo::HasService<CameraSystem::CameraService>()) return nullptr;
    return Lumo::GetService<CameraSystem::CameraService>()->GameWonVirtualCamera();
}

// Slot 1's starting colour is kept because ChangeOutfitColor paints over it and Kill fades the
// outfit back to it. With fewer than two materials there is no outfit slot and preColor is left
// alone.
void CharacterBase::Awake() {
    if (baseMesh && baseMesh->sharedMaterials().size() > 1)
        preColor = baseMesh->sharedMaterials()[1]->color();
}

// A failed lookup leaves the Ref empty, so the next call searches again and callers must test for
// null. The two getters below work the same way.
engine::CharacterController* CharacterBase::CharacterController() {
    if (!characterController) characterController = GetComponent<engine::CharacterController>();
    return characterController.get();
}

RagdollHandler* CharacterBase::GetRagdollHandler() {
    if (!ragdollHandler) ragdollHandler = GetComponentInChildren<RagdollHandler>(true);
    return ragdollHandler.get();
}

engine::Animator* CharacterBase::GetAnimator() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
    return animator.get();
}

void CharacterBase::Init(RedLightGreenLightMiniGameHandler* handler) {
    redLightGreenLightMiniGameHandler = handler;
}

void CharacterBase::Update() {
    if (IsOver()) return;
    if (engine::CharacterController* controller = CharacterController())
        controller->Move(transform()->forward() * characterSpeed * engine::Time::deltaTime());
    Radar* radar = redLightGreenLightMiniGameHandler
                       ? redLightGreenLightMiniGameHandler->radar.get()
                       : nullptr;
    // No handler or no radar reads as 0 s left, which lies outside the warning window.
    float remaining = radar ? radar->RemainingTimeForRunTheRadar() : 0;
    if (remaining < kWarningFrom && remaining > kWarningUntil &&
        characterState == CharacterState::Moving)
        WarningImageShow();
    else
        WarningImageHide(0);
}

// The ramp starts from the current characterSpeed, so a Stop during the run-up, at 3.5 say, eases
// down from 3.5. Callers kill moveSequence first, or two tweens would write the speed at once. The
// lambdas test their Ref on each tick because the runner may be gone by then.
void CharacterBase::TweenSpeed(float to, float duration) {
    engine::Ref<CharacterBase> self(this);
    tween::Tween speed = tween::To<float>([self] { return self ? self->characterSpeed : 0.0f; },
                                          [self](float value) {
                                              if (!self) return;
                                              self->characterSpeed = value;
                                              if (engine::Animator* anim = self->GetAnimator())
                                                  anim->SetFloat("characterSpeed", value);
                                          },
                                          to, duration);
    moveSequence = tween::NewSequence().Append(speed).SetTarget(*this);
}

// Orders given while already running are dropped, even with another speed, so a repeated call
// neither restarts the ramp nor fires the run trigger again.
void CharacterBase::Move(float speed) {
    if (characterState == CharacterState::Moving || IsOver()) return;
    if (engine::Animator* anim = GetAnimator()) anim->SetTrigger("run");
    moveSequence.Kill();
    TweenSpeed(speed == -1 ? movementSpeed : speed, 0.2f);
    characterState = CharacterState::Moving;
}

// The state changes at once but the speed takes 0.6 s to reach 0, so a frozen runner still slides
// on for that long.
void CharacterBase::Stop(bool triggerAnimator) {
    if (characterState == CharacterState::Frezee) return;
    moveSequence.Kill();
    if (engine::Animator* anim = GetAnimator(); anim && triggerAnimator) {
        anim->SetTrigger("stop");
        anim->SetFloat("stopPosIndex", static_cast<float>(engine::Random::Range(0, 8)));
    }
    TweenSpeed(0, 0.6f);
    if (!IsOver()) characterState = CharacterState::Frezee;
}

// The heading has a fixed z of 1, so no input can turn the runner back: x = 1 aims 45 degrees to
// the side, x = 0 straight ahead. At 500 degrees per second those 45 degrees take 0.09 s.
void CharacterBase::Rotate(engine::Vector2 movementDirection) {
    if (IsOver()) return;
    engine::Quaternion target =
        engine::Quaternion::LookRotation({movementDirection.x, 0, 1}, engine::Vector3::up());
    transform()->SetRotation(engine::Quaternion::RotateTowards(
        transform()->rotation(), target, rotateSpeed * engine::Time::deltaTime()));
}

void CharacterBase::Success(bool triggerStopAnim, bool willStop) {
    if (IsOver()) return;
    // Once the state is Success, Update no longer moves the body, so the slowdown begun here only
    // shows in the animator.
    if (willStop) Stop(triggerStopAnim);
    characterState = CharacterState::Success;
}

void CharacterBase::Kill(engine::Vector3 /*position*/, bool /*addForceActive*/) {
    // Stop below returns early for a frozen runner, so the tween is killed here to cover one shot
    // while still slowing down.
    moveSequence.Kill();
    if (IsOver()) return;
    if (engine::CharacterController* controller = CharacterController())
        controller->SetEnabled(false);
    if (deadParticle) deadParticle->Play();
    if (baseMesh) {
        auto materials = baseMesh->materials();
        for (const auto& material : materials)
            tween::DOFloat(material, 0, "_Saturation", 0.5f).SetDelay(0.35f);
        if (materials.size() > 1) tween::DOColor(materials[1], preColor, 0.5f).SetDelay(0.35f);
    }
    if (RagdollHandler* ragdoll = GetRagdollHandler()) {
        ragdoll->OpenRagdoll();
        ragdoll->AddForce();
    }
    Stop(true);
    // Set before the handler is told, so RemoveCharacterBase meets a runner that is already dead.
    characterState = CharacterState::Dead;
    if (redLightGreenLightMiniGameHandler)
        redLightGreenLightMiniGameHandler->RemoveCharacterBase(this);
}

void CharacterBase::SetNumberHolderText(int value) {
    if (numberHolder) numberHolder->text = std::to_string(value);
}

void CharacterBase::ChangeOutfitColor(engine::Color targetColor) {
    if (!baseMesh) return;
    auto materials = baseMesh->materials();
    if (materials.size() > 1) materials[1]->SetColor(targetColor);
}

// Update calls this on every frame of the warning window; without the warningActive check the
// scale-in would restart each time and never finish. Once finished it hands over to
// WarningImageHide, which clears the flag.
void CharacterBase::WarningImageShow() {
    if (warningActive || !warningImage) return;
    warningImage->SetActive(true);
    warningImageSequence.Kill();
    engine::Ref<CharacterBase> self(this);
    warningImageSequence = tween::NewSequence()
                               .Append(tween::DOScale(warningImage->transform(), 0.5f, 0.25f)
                                           .SetEase(tween::Ease::OutBack))
                               .OnComplete([self] {
                                   if (self) self->WarningImageHide(0.5f);
                               })
                               .SetTarget(*this);
    warningActive = true;
}

void CharacterBase::WarningImageHide(float delayTime) {
    if (!warningActive || !warningImage) return;
    warningImageSequence.Kill();
    engine::Ref<engine::GameObject> icon = warningImage;
    warningImageSequence = tween::NewSequence()
                               .AppendInterval(delayTime)
                               .Append(tween::DOScale(warningImage->transform(), 0.0f, 0.25f)
                                           .SetEase(tween::Ease::OutBack))
                               .OnComplete([icon] {
                                   if (icon) icon->SetActive(false);
                               })
                               .SetTarget(*this);
    warningActive = false;
}

tasks::Task<> CharacterBase::FinishRun() {
    // The wait lasts about 0.35 to 0.4 s. The state is not Success yet, so a moving runner runs on
    // past the line and can still be killed.
    co_await tasks::Seconds(static_cast<float>(engine::Random::Range(350, 400)) / 1000.0f);
    // Shot on the line: dead is final.
    if (characterState == CharacterState::Dead) co_return;
    Success(false, true);
    if (vcam::VirtualCameraBase* wonCamera = WonCamera()) {
        engine::Vector3 towards = wonCamera->transform()->position() - transform()->position();
        // Flattened so the runner turns without tilting. A camera straight above leaves a zero
        // vector, which has no direction, and the turn is skipped.
        towards.y = 0;
        if (towards.sqrMagnitude() > 0)
            tween::DORotateQuaternion(transform(), engine::Quaternion::LookRotation(towards), 0.6f);
    }
    if (engine::Animator* anim = GetAnimator()) anim->SetTrigger("dance");
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
