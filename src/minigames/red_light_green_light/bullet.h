#pragma once
// The turrets' bullet: takes the volley's colour, closes a fixed share of the distance to its
// target every frame, kills the runner it was fired at when it touches it or reaches its aim point
// (which may lie above the body), and is gone after three seconds.

#include "minigames/red_light_green_light/bullet_base.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

class CharacterBase;

class Bullet : public BulletBase {
  public:
    static constexpr float kLifetime = 3;
    // This close to its aim point the bullet has reached its target.
    static constexpr float kArrival = 0.05f;

    void Init(engine::Color color) override;
    void Explode() override {}

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    void Hit(CharacterBase& runner);
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
