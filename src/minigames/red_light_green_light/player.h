#pragma once
// The human runner: the joystick runs, steers and stops it, the player cameras follow its
// state, its death ends the round (or offers the second chance) and its finish wins it.

#include "engine/core/object.h"
#include "minigames/red_light_green_light/character_base.h"

namespace Lumoworks::CameraSystem {
class CameraService;
}

namespace Lumoworks::MiniGames {
class TouchJoystick;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class FinishPlatform;

class Player : public CharacterBase {
  public:
    engine::Ref<engine::GameObject> indicator;  // the marker over the player

    // The joystick on this object.
    TouchJoystick* Joystick();

    void Init(RedLightGreenLightMiniGameHandler* handler) override;
    // Touch on, and the idle camera.
    void StartLevel();
    void Move(float speed) override;
    void Stop(bool triggerAnimator) override;
    void Kill(engine::Vector3 position, bool addForceActive) override;

    void OnTriggerEnter(engine::Collider* other) override;

  private:
    void SetCamera(bool moving);
    tasks::Task<> Finish();

    engine::Ref<TouchJoystick> joystick;
    // The finish being crossed, until the win; a death on the line opens it again.
    engine::Ref<FinishPlatform> finishing;
    engine::Ref<CameraSystem::CameraService> cameraService;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
