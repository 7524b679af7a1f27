/*
 * Routes joystick events into the base runner's orders and adds the player's cameras, haptics and
 * reports to the handler. Init subscribes to the joystick, and StartLevel then switches its touch
 * on. Crossing the finish starts the Finish coroutine; a shot may still land while that waits, so
 * finishing remembers the line for Kill to reopen.
 */
#include "minigames/red_light_green_light/player.h"

#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "flow/count_down_for_game.h"
#include "flow/touch_joystick.h"
#include "haptics/haptics.h"
#include "minigames/red_light_green_light/finish_platform.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "physics/collider.h"
#include "presentation/camera_service.h"
#include "tasks/routine.h"
#include "tween/tweens.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

TouchJoystick* Player::Joystick() {
    if (!joystick) joystick = GetComponent<TouchJoystick>();
    return joystick.get();
}

void Player::Init(RedLightGreenLightMiniGameHandler* handler) {
    CharacterBase::Init(handler);
    if (Lumo::HasService<CameraSystem::CameraService>())
        cameraService = Lumo::GetService<CameraSystem::CameraService>();
    TouchJoystick* stick = Joystick();
    if (!stick) {
        engine::Log::Error("The player " + name() + " has no TouchJoystick!");
        return;
    }
    stick->OnJoystickDown.Subscribe(lifetime(), [this] { Move(-1); });
    stick->OnJoystickUpdate.Subscribe(lifetime(), [this](engine::Vector2 value) { Rotate(value); });
    stick->OnJoystickUp.Subscribe(lifetime(), [this] { Stop(true); });
}

void Player::StartLevel() {
    if (TouchJoystick* stick = Joystick()) stick->ToggleTouchEvents(true);
    SetCamera(false);
}

void Player::SetCamera(bool moving) {
    if (!cameraService || !redLightGreenLightMiniGameHandler) return;
    vcam::VirtualCameraBase* camera = moving
                                          ? redLightGreenLightMiniGameHandler->PlayerMovingCamera()
                                          : redLightGreenLightMiniGameHandler->PlayerIdleCamera();
    if (camera) cameraService->SetVirtualCamera(camera);
}

void Player::Move(float speed) {
    CharacterBase::Move(speed);
    if (!IsOver()) SetCamera(true);
}

// The base Kill and Success reach this override through their Stop call before they set the final
// state, so a running player who dies or wins also gets the idle camera.
void Player::Stop(bool triggerAnimator) {
    CharacterBase::Stop(triggerAnimator);
    if (!IsOver()) SetCamera(false);
}

void Player::Kill(engine::Vector3 position, bool addForceActive) {
    // Read first, because the base call leaves the state Dead. A second hit must not report the
    // loss again.
    const bool alive = !IsOver();
    CharacterBase::Kill(position, addForceActive);
    if (!alive) return;
    haptics::Haptics::Play(haptics::HapticPattern::Failure);
    if (indicator) indicator->SetActive(false);
    if (auto* handler = redLightGreenLightMiniGameHandler.get()) {
        // Shot on the line: the finish is open to the revived player and the time runs again.
        if (finishing) {
            finishing->collisionControl = false;
            finishing = nullptr;
            if (handler->countDownForGame) handler->countDownForGame->StartTimer();
        }
        handler->HoldPlayerLastPosition(transform()->position());
        handler->FinishGame(true, 0);
    }
    tween::Tweens::Play("DeadShake");
}

void Player::OnTriggerEnter(engine::Collider* other) {
    auto* finish = other ? other->GetComponent<FinishPlatform>() : nullptr;
    // The flag lets one crossing start one Finish, however often the trigger is touched.
    if (!finish || finish->collisionControl) return;
    finish->Collision();
    finishing = finish;
    tasks::BindTo(*this, Finish()).Forget();
}

tasks::Task<> Player::Finish() {
    haptics::Haptics::Play(haptics::HapticPattern::Success);
    // Touch goes off before the wait, so lifting the finger can't freeze the runner on the line.
    // Move then gets one going that was already frozen.
    if (TouchJoystick* stick = Joystick()) stick->ToggleTouchEvents(false);
    Move(-1);
    auto* handler = redLightGreenLightMiniGameHandler.get();
    if (handler && handler->countDownForGame) handler->countDownForGame->StopTimer();
    co_await FinishRun();
    // A runner shot during the wait is Dead here. Kill has already reported the loss, and no win
    // may follow it.
    if (characterState != CharacterState::Success) co_return;
    finishing = nullptr;
    if (auto* h = redLightGreenLightMiniGameHandler.get()) h->FinishGame(false, 0);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
