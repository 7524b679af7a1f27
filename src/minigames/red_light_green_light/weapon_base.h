#pragma once
// A turret: aims its skin and fires bullets from its muzzle point.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames::RedLightGreenLight {

class WeaponBase : public engine::Component {
  public:
    engine::Ref<engine::Transform> skin;            // the part that aims
    engine::Ref<engine::Transform> shootingTarget;  // the muzzle point
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    engine::TemplateRef bullet;  // a BulletBase
    float shootSpeed = 50;

    virtual void Shoot(engine::Transform* target, engine::Color bulletColor) = 0;
    virtual void ShootStop() = 0;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
