#pragma once
// The turrets' bullet: takes the volley's colour, closes a fixed share of the distance to its
// target every frame, and is gone after three seconds.

#include "minigames/red_light_green_light/bullet_base.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

class Bullet : public BulletBase {
  public:
    static constexpr float kLifetime = 3;

    void Init(engine::Color color) override;
    void Explode() override {}

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
