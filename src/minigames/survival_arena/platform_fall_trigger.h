#pragma once
// The volume below the floor: a contestant falling into it dies.

#include "engine/core/component.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class PlatformFallTrigger : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
