/*
 * Drives the player's rider through its physics body. MoveAndRotate sets velocity and heading from
 * a drag, and Stop eases the velocity to zero by a tween. Contacts switch moveActive off for a
 * moment, while Update checks the ground and calls Dead when there is none. Dead and Success do
 * nothing once the round is over for the rider, and Respawn undoes a death by moving the rider
 * back and restoring its state.
 */
#include "minigames/bump/player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "haptics/haptics.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_settings.h"
#include "physics/rigidbody.h"
#include "presentation/camera_service.h"
#include "tasks/awaitables.h"
#include "tween/transform_tweens.h"
#include "tween/value_tweens.h"

namespace Lumoworks::MiniGames::Bump {

namespace {

// Seconds the second chance takes to bring the player back to its spawn point.
constexpr float kRespawnDuration = 0.5f;

}  // namespace

void Player::Init(BumpMiniGameHandler* handler, const CharacterSettings& settings,
                  engine::Color setBallColor) {
    TakeSettings(handler, settings, setBallColor);
    moveSpeed = settings.maxMoveSpeed;
}

void Player::StartMove() {
    moveActive = true;
    Stop();
}

void Player::Update() {
    if (!IsOver() && !RayDetectControl(engine::Vector3::down())) Dead();
}

void Player::MoveAndRotate(engine::Vector3 dragDelta) {
    if (IsOver() || dragDelta.magnitude() < kMinDrag) return;
    currentSpeed = 1;
    // moveActive gates only the velocity, so during the pause after a contact the rider still
    // turns and rolls its ball.
    if (engine::Rigidbody* body = rb(); body && moveActive)
        body->SetVelocity(transform()->forward() * engine::Time::deltaTime() * moveSpeed *
                          currentSpeed);
    toRotation = engine::Quaternion::LookRotation(dragDelta, engine::Vector3::up());
    transform()->SetRotation(toRotation);
    RollBall(dragDelta);
}

// Acts only in the Moving state and sets Idle at once, so a second call during the slow-down does
// not restart it.
void Player::Stop() {
    if (characterState != CharacterState::Moving) return;
    stopSequence.Kill();
    // The tween callbacks hold a Ref and test it, because they may run after the player is gone.
    engine::Ref<Player> self(this);
    tween::Tween slowDown = tween::To<engine::Vector3>(
        [self] {
            engine::Rigidbody* body = self ? self->rb() : nullptr;
            return body ? body->velocity() : engine::Vector3::zero();
        },
        [self](engine::Vector3 velocity) {
            if (engine::Rigidbody* body = self ? self->rb() : nullptr) body->SetVelocity(velocity);
        },
        engine::Vector3::zero(), kStopDuration);
    stopSequence = tween::NewSequence().Append(slowDown).SetTarget(*this);
    SetAnimatorBool("Idle", true);
    SetAnimatorBool("Run", false);
    characterState = CharacterState::Idle;
}

void Player::OnBump() {
    // The earlier pause is stopped first, or its end would reopen the steering too soon: contacts
    // at 0 and 0.2 seconds keep it closed until 0.5.
    inputPause.Stop();
    inputPause = tasks::StartRoutine(*this, InputCloseAndOpen());
    PlayBumpHaptic();
}

tasks::Task<> Player::InputCloseAndOpen() {
    moveActive = false;
    co_await tasks::Seconds(kInputPause);
    moveActive = true;
}

// A missing body counts as speed 0 and gives the light pattern; a speed of 0.8 gives the medium
// one and 2 the soft one.
void Player::PlayBumpHaptic() {
    engine::Rigidbody* body = rb();
    const float speed = body ? body->velocity().magnitude() : 0;
    if (speed < 0.5f)
        haptics::Haptics::Play(haptics::HapticPattern::LightImpact);
    else if (speed > 0.5f && speed < 1)
        haptics::Haptics::Play(haptics::HapticPattern::MediumImpact);
    else
        haptics::Haptics::Play(haptics::HapticPattern::SoftImpact);
}

void Player::Dead() {
    if (IsOver()) return;
    // Otherwise a slow-down still in progress would go on writing the body's velocity after death.
    stopSequence.Kill();
    if (bumpMiniGameHandler) bumpMiniGameHandler->FailGame();
    characterState = CharacterState::Dead;
}

void Player::Success() {
    if (IsOver()) return;
    TurnToCamera();
    SetAnimatorTrigger("Win");
    characterState = CharacterState::Success;
}

void Player::Respawn() {
    engine::Time::SetTimeScale(1);
    ReturnToRound();
    // Kinematic for the length of the tween, so that gravity and contacts do not fight the move
    // back.
    if (engine::Rigidbody* body = rb()) body->SetIsKinematic(true);
    engine::Ref<Player> self(this);
    tween::DOLocalMove(transform(), engine::Vector3::zero(), kRespawnDuration)
        .SetEase(tween::Ease::OutBack)
        .OnComplete([self] {
            if (!self) return;
            // Stop returns early in any state but Moving, so this lets it set the animator and the
            // Idle state.
            self->characterState = CharacterState::Moving;
            self->Stop();
            if (engine::Rigidbody* body = self->rb()) {
                body->SetVelocity(engine::Vector3::zero());
                body->SetIsKinematic(false);
            }
            if (CameraSystem::CameraService* cameras = self->cameraService())
                cameras->SetVirtualCamera(cameras->GamePlayingVirtualCamera());
            // Repeated because the rider may have been removed again during the move, for example
            // by crossing a DeadCollider.
            self->ReturnToRound();
        })
        .SetTarget(*this);
}

// Adds the player only if the list lacks it, so the two calls from Respawn cannot enter it twice.
void Player::ReturnToRound() {
    if (!bumpMiniGameHandler) return;
    auto& riders = bumpMiniGameHandler->allCharacter;
    if (std::find(riders.begin(), riders.end(), engine::Ref<CharacterBase>(this)) == riders.end())
        riders.emplace_back(this);
}

}  // namespace Lumoworks::MiniGames::Bump
