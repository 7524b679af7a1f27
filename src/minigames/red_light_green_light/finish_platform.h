#pragma once
// The finish line: a trigger across the track. The player's first contact sets the flag.

#include "engine/core/component.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

class FinishPlatform : public engine::Component {
  public:
    bool collisionControl = false;

    void Collision() { collisionControl = true; }
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
