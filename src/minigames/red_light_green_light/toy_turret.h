#pragma once
// The doll's toy turret.

#include "engine/core/object.h"
#include "minigames/red_light_green_light/weapon_base.h"

namespace engine {
class Animator;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class ToyTurret : public WeaponBase {
  public:
    engine::Ref<engine::Animator> anim;  // the bool "Shoot"

    void Shoot(engine::Transform* target, engine::Color bulletColor) override;
    void ShootStop() override;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
