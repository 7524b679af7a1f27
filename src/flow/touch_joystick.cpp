/*
 * Turns finger events into joystick events. The point where a finger goes down becomes the stick's
 * centre, and each update is measured from it and snapped before it is sent out. Enabling the
 * component only looks up the menu canvas; events flow after ToggleTouchEvents(true), and
 * disabling unbinds them, so a re-enabled joystick has to be bound again.
 */
#include "flow/touch_joystick.h"

#include "core/lumo.h"
#include "engine/ui/ui_canvas.h"
#include "flow/joystick_deflection.h"

namespace Lumoworks::MiniGames {

void TouchJoystick::OnEnable() {
    menuService = Lumo::GetService<MenuSystem::IMenuCanvas>();
}

void TouchJoystick::OnDisable() {
    ToggleTouchEvents(false);
}

void TouchJoystick::ToggleTouchEvents(bool bind) {
    if (!bind) return fingers_.Unbind();
    fingers_.Bind(
        lifetime(), [this](const touch::Finger& f) { OnFingerDown(f); },
        [this](const touch::Finger& f) { OnFingerUpdate(f); },
        [this](const touch::Finger& f) { OnFingerUp(f); });
}

void TouchJoystick::OnFingerDown(const touch::Finger& finger) {
    // A touch over the interface leaves the previous centre in place.
    if (finger.isOverGui) return;
    fingerStartPosition = finger.startScreenPosition;
    OnJoystickDown.Invoke();
}

void TouchJoystick::OnFingerUpdate(const touch::Finger& finger) {
    if (finger.isOverGui) return;
    OnJoystickUpdate.Invoke(JoystickValue(finger.screenPosition));
}

void TouchJoystick::OnFingerUp(const touch::Finger& finger) {
    if (finger.isOverGui) return;
    OnJoystickUp.Invoke();
}

float TouchJoystick::CanvasScaleFactor() {
    engine::Canvas* canvas = menuService ? menuService->Canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

engine::Vector2 TouchJoystick::JoystickValue(engine::Vector2 screenPosition) {
    const JoystickShape shape{_deadZone, _moveThreshold, _radius, _snapX, _snapY};
    // fingerPosition holds the deflection before snapping, not a screen position; only the
    // returned value is snapped.
    fingerPosition =
        JoystickDeflection(shape, screenPosition, CanvasScaleFactor(), fingerStartPosition);
    return SnapJoystick(shape, fingerPosition);
}

}  // namespace Lumoworks::MiniGames
