#pragma once
// A floating virtual joystick on the global finger events: the stick's centre is where the last
// finger went down and is dragged behind the finger when it goes beyond full deflection.

#include "core/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "flow/imenu_canvas.h"
#include "touch/finger_binding.h"


namespace Lumoworks::MiniGames {

class TouchJoystick : public engine::Component {
  public:
    float _deadZone = 0.0f;
    float _moveThreshold = 1.0f;
    // Screen pixels of full deflection (before the canvas scale factor).
    float _radius = 128.0f;
    bool _snapX = false;
    bool _snapY = false;

    engine::Event<> OnJoystickDown;
    engine::Event<> OnJoystickUp;
    engine::Event<engine::Vector2> OnJoystickUpdate;

    engine::Vector2 fingerStartPosition;
    engine::Vector2 fingerPosition;

    // Binds (true) or unbinds (false) the finger handlers on the global finger events.
    void ToggleTouchEvents(bool bind);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnFingerDown(const touch::Finger& finger);
    void OnFingerUpdate(const touch::Finger& finger);
    void OnFingerUp(const touch::Finger& finger);
    // The stick's value for a finger at that screen position; drags the start behind it.
    engine::Vector2 JoystickValue(engine::Vector2 screenPosition);
    float CanvasScaleFactor();

    InterfaceRef<MenuSystem::IMenuCanvas> menuService;
    touch::FingerBinding fingers_;
};

}  // namespace Lumoworks::MiniGames
