#pragma once
// The doll: counts green light down on the bar, turns to look, holds red light while the turrets
// are armed, turns back and starts the next, shorter green light, for as long as the level lives.

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/red_light_green_light/radar_activation_time_setting.h"
#include "tasks/task.h"
#include "tween/sequence.h"

namespace engine {
class Animator;
class Renderer;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames::RedLightGreenLight {

class RadarScrollBar;
class RedLightGreenLightMiniGameHandler;
class WeaponManager;

class Radar : public engine::Component {
  public:
    // Editor-set.
    std::shared_ptr<const RadarActivationTimeSetting> radarActivationTimeSetting;
    engine::Ref<engine::Transform> skin;  // the part that turns
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Renderer> radarGroundSkin;  // shown while the doll looks
    engine::Color radarGroundDefaultColor;
    engine::Ref<RadarScrollBar> radarScrollBar;

    // This round's copy of the asset; the interval shortens as the round goes on.
    std::optional<RadarActivationTimeSetting> radarActivationTimeSettingClone;
    TimeInterval* currentTimeInterval = nullptr;
    float remainingTimeForRunTheRadar = 0;  // green time left; 0 outside green light
    bool redLightActive = false;
    engine::Ref<WeaponManager> weaponManager;
    engine::Ref<RedLightGreenLightMiniGameHandler> redLightGreenLightMiniGameHandler;

    float RemainingTimeForRunTheRadar() const { return remainingTimeForRunTheRadar; }
    void SetRemainingTimeForRunTheRadar(float value);

    // Starts the cycle.
    void Init(RedLightGreenLightMiniGameHandler* handler);
    // Arms (true) or disarms and stops (false) the turrets.
    void RadarActive(bool active);
    void RedLightActive();
    void GreenLightActive();

  private:
    tasks::Task<> GreenLightCountdown(float totalTime);
    void NextRadarTimeSet();
    void RunTheRadar();
    void ResetRotation(float angle, float movementTime, float waitTimeForIdle,
                       tween::Ease resetEase);
    void StartGreenLight();
    void SetGroundAlpha(float alpha);

    tween::Sequence radarMovementSequence;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
