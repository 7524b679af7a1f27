#pragma once
// The player's finger joystick: the origin is where a finger went down off the interface and
// trails the finger past full deflection; the deflection steers the player, lifting stops it.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "tasks/task.h"
#include "touch/finger_binding.h"


namespace Lumoworks::MiniGames::Bump {

class Player;

class CharacterJoystickController : public engine::Component {
  public:
    // Seconds between the start of the round and the binding of the fingers.
    static constexpr float kActivationDelay = 0.25f;

    engine::Vector3 joystickValue;
    float deadZone = 0;
    float moveThreshold = 1;
    float radius = 128;  // canvas units of full deflection
    bool snapX = false;
    bool snapY = false;
    engine::Ref<Player> player;
    engine::Vector2 input;
    engine::Vector2 tmpPos;  // the origin, in screen pixels

    // Binds the fingers after kActivationDelay; GameStart starts the same routine.
    tasks::Task<> JoystickActive();
    void GameStart();
    void Init(Player* target);
    void ToggleTouchEvents(bool bind);

    // The deflection of the finger from the origin, in radii; zero when radius or the canvas
    // scale is 0.
    engine::Vector2 CalculateInput(const touch::Finger& finger);
    void HandleInput(float magnitude, engine::Vector2 normalised, float radiusX, float radiusY);
    static float SnapFloat(float value);

    void OnDisable() override;

  private:
    void OnFingerDown(const touch::Finger& finger);
    void OnFingerUpdate(const touch::Finger& finger);
    void OnFingerUp(const touch::Finger& finger);
    static float CanvasScaleFactor();

    touch::FingerBinding fingers_;
};

}  // namespace Lumoworks::MiniGames::Bump
