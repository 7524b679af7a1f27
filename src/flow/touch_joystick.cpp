#include "flow/touch_joystick.h"

#include "core/lumo.h"
#include "engine/ui/ui_canvas.h"
#include "touch/touch.h"

namespace Lumoworks::MiniGames {

namespace {

float SnapBySign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

void TouchJoystick::OnEnable() {
    menuService = Lumo::GetService<MenuSystem::IMenuCanvas>();
}

void TouchJoystick::OnDisable() {
    ToggleTouchEvents(false);
}

void TouchJoystick::ToggleTouchEvents(bool bind) {
    if (downToken_) touch::Touch::OnFingerDown().Unsubscribe(downToken_);
    if (updateToken_) touch::Touch::OnFingerUpdate().Unsubscribe(updateToken_);
    if (upToken_) touch::Touch::OnFingerUp().Unsubscribe(upToken_);
    downToken_ = updateToken_ = upToken_ = 0;
    if (!bind) return;
    downToken_ = touch::Touch::OnFingerDown().Subscribe(
        lifetime(), [this](const touch::Finger& f) { OnFingerDown(f); });
    updateToken_ = touch::Touch::OnFingerUpdate().Subscribe(
        lifetime(), [this](const touch::Finger& f) { OnFingerUpdate(f); });
    upToken_ = touch::Touch::OnFingerUp().Subscribe(
        lifetime(), [this](const touch::Finger& f) { OnFingerUp(f); });
}

void TouchJoystick::OnFingerDown(const touch::Finger& finger) {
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
    engine::Vector2 p = (screenPosition - fingerStartPosition) / _radius / CanvasScaleFactor();
    fingerPosition = p;
    float m = p.magnitude();
    engine::Vector2 n = p.normalized();
    if (m > _moveThreshold) fingerStartPosition += n * (m - _moveThreshold) * _radius;
    if (m <= _deadZone)
        fingerPosition = engine::Vector2(0.0f, 0.0f);
    else if (m > 1.0f)
        fingerPosition = n;
    engine::Vector2 value = fingerPosition;
    if (_snapX) value.x = SnapBySign(value.x);
    if (_snapY) value.y = SnapBySign(value.y);
    return value;
}

}  // namespace Lumoworks::MiniGames
