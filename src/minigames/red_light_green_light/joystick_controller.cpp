/*
 * Turns finger events into orders to the player: a press stores the stick's centre in tmpPos and
 * starts the run, a drag is measured against that centre, and a lift stops the run. The handlers
 * do nothing until a player is set.
 */
#include "minigames/red_light_green_light/joystick_controller.h"

#include "core/lumo.h"
#include "engine/ui/ui_canvas.h"
#include "flow/joystick_deflection.h"
#include "minigames/red_light_green_light/player.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void JoystickController::OnEnable() {
    menuService = Lumo::GetService<MenuSystem::IMenuCanvas>();
}

// Disabling drops the finger handlers; enabling does not bind them again, so
// ToggleTouchEvents(true) must follow.
void JoystickController::OnDisable() {
    ToggleTouchEvents(false);
}

void JoystickController::ToggleTouchEvents(bool bind) {
    if (!bind) return fingers_.Unbind();
    fingers_.Bind(
        lifetime(), [this](const touch::Finger& f) { OnFingerDown(f); },
        [this](const touch::Finger& f) { OnFingerUpdate(f); },
        [this](const touch::Finger& f) { OnFingerUp(f); });
}

void JoystickController::OnFingerDown(const touch::Finger& finger) {
    if (finger.isOverGui || !player) return;
    tmpPos = finger.startScreenPosition;
    player->Move(-1);
}

void JoystickController::OnFingerUpdate(const touch::Finger& finger) {
    if (!player) return;
    const JoystickShape shape{deadZone, moveThreshold, radius, snapX, snapY};
    input = SnapJoystick(
        shape, JoystickDeflection(shape, finger.screenPosition, CanvasScaleFactor(), tmpPos));
    // Only the sideways part steers, since Rotate keeps the runner heading toward +z.
    player->Rotate(engine::Vector2(input.x, 0.0f));
}

void JoystickController::OnFingerUp(const touch::Finger& finger) {
    if (finger.isOverGui || !player) return;
    player->Stop(true);
}

// Without a canvas the factor is 1, which leaves the radius unscaled.
float JoystickController::CanvasScaleFactor() {
    engine::Canvas* canvas = menuService ? menuService->Canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
