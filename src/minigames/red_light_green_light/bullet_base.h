#pragma once
// A homing bullet: flies toward its target's aim point and kills only that runner.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames::RedLightGreenLight {

class BulletBase : public engine::Component {
  public:
    // Bullets aim this far above the body they were fired at.
    static constexpr float kAimHeight = 0.5f;

    engine::Ref<engine::Renderer> skin;
    engine::Ref<engine::ParticleSystem> collisionParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> colorChangeParticleList;
    engine::Ref<engine::Transform> target;
    float lerpSpeed = 0;

    // The point a bullet fired at the body flies to.
    static engine::Vector3 AimPoint(const engine::Transform& body);

    virtual void Shoot(float shootSpeed, engine::Transform* targetObject);
    virtual void Init(engine::Color color) = 0;
    virtual void Explode() = 0;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
