#pragma once
// A second joystick for the player on the global finger events: a press runs it, dragging steers
// it and lifting stops it. Nothing in the game sets its player or binds it.

#include "core/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "flow/imenu_canvas.h"
#include "touch/finger_binding.h"


namespace Lumoworks::MiniGames::RedLightGreenLight {

class Player;

class JoystickController : public engine::Component {
  public:
    float deadZone = 0.0f;
    float moveThreshold = 1.0f;
    // Screen pixels of full deflection (before the menu canvas's scale factor).
    float radius = 128.0f;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<Player> player;
    // The last deflection, and the stick's centre in screen pixels.
    engine::Vector2 input;
    engine::Vector2 tmpPos;

    // Binds (true) or unbinds (false) the finger handlers.
    void ToggleTouchEvents(bool bind);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnFingerDown(const touch::Finger& finger);
    void OnFingerUpdate(const touch::Finger& finger);
    void OnFingerUp(const touch::Finger& finger);
    float CanvasScaleFactor();

    InterfaceRef<MenuSystem::IMenuCanvas> menuService;
    touch::FingerBinding fingers_;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
