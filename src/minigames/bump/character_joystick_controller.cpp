/*
 * Turns finger movement into steering for one Player. GameStart runs JoystickActive, which binds
 * the finger callbacks after a delay, and OnDisable unbinds them. A finger going down sets the
 * origin tmpPos, each update measures the deflection from it, and lifting stops the player.
 * Fingers over the interface are ignored in all three callbacks.
 */
#include "minigames/bump/character_joystick_controller.h"

#include "core/lumo.h"
#include "engine/ui/ui_canvas.h"
#include "flow/imenu_canvas.h"
#include "minigames/bump/player.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::MiniGames::Bump {

tasks::Task<> CharacterJoystickController::JoystickActive() {
    co_await tasks::Seconds(kActivationDelay);
    ToggleTouchEvents(true);
}

void CharacterJoystickController::GameStart() {
    tasks::StartRoutine(*this, JoystickActive());
}

void CharacterJoystickController::Init(Player* target) {
    player = target;
}

void CharacterJoystickController::OnDisable() {
    ToggleTouchEvents(false);
}

void CharacterJoystickController::ToggleTouchEvents(bool bind) {
    if (!bind) return fingers_.Unbind();
    fingers_.Bind(
        lifetime(), [this](const touch::Finger& f) { OnFingerDown(f); },
        [this](const touch::Finger& f) { OnFingerUpdate(f); },
        [this](const touch::Finger& f) { OnFingerUp(f); });
}

void CharacterJoystickController::OnFingerDown(const touch::Finger& finger) {
    if (!finger.isOverGui) tmpPos = finger.startScreenPosition;
}

void CharacterJoystickController::OnFingerUpdate(const touch::Finger& finger) {
    if (finger.isOverGui) return;
    input = CalculateInput(finger);
    joystickValue = {input.x, input.y, 0};
    // Screen y becomes world z, so dragging up the screen steers along the ground plane.
    if (player) player->MoveAndRotate({input.x, 0, input.y});
}

void CharacterJoystickController::OnFingerUp(const touch::Finger& finger) {
    if (!finger.isOverGui && player) player->Stop();
}

// Falls back to 1, meaning pixels equal canvas units, when there is no menu canvas service or it
// has no canvas.
float CharacterJoystickController::CanvasScaleFactor() {
    engine::Canvas* canvas = Lumo::HasService<MenuSystem::IMenuCanvas>()
                                 ? Lumo::GetService<MenuSystem::IMenuCanvas>()->Canvas()
                                 : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

engine::Vector2 CharacterJoystickController::CalculateInput(const touch::Finger& finger) {
    const float scale = CanvasScaleFactor();
    if (radius == 0 || scale == 0) {
        input = engine::Vector2(0, 0);
        return input;
    }
    // Pixels are divided by the radius and by the canvas scale: 256 pixels at radius 128 and scale
    // 2 give a deflection of 1.
    input = (finger.screenPosition - tmpPos) / radius / scale;
    HandleInput(input.magnitude(), input.normalized(), radius, radius);
    // Snapping follows HandleInput so that a drag inside the dead zone, already zeroed, stays 0
    // and is not raised to 1.
    if (snapX) input.x = SnapFloat(input.x);
    if (snapY) input.y = SnapFloat(input.y);
    return input;
}

// Expects input to hold the raw deflection already and changes it only in the dead zone or beyond
// length 1. With radius 128, threshold 1 and magnitude 1.5, the origin moves 64 towards the finger
// and input is cut to length 1.
void CharacterJoystickController::HandleInput(float magnitude, engine::Vector2 normalised,
                                              float radiusX, float radiusY) {
    if (magnitude > moveThreshold)
        tmpPos += engine::Vector2(radiusX * normalised.x, radiusY * normalised.y) *
                  (magnitude - moveThreshold);
    if (magnitude <= deadZone)
        input = engine::Vector2(0, 0);
    else if (magnitude > 1)
        input = normalised;
}

float CharacterJoystickController::SnapFloat(float value) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

}  // namespace Lumoworks::MiniGames::Bump
