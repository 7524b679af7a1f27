#pragma once
// Puffs dust where it stands whenever something touches its trigger.

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

class DustParticleHandler : public engine::Component {
  public:
    engine::TemplateRef dustParticle;  // a particle system

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
