#pragma once
// The anchor of the player cameras: stands where the player is after every frame's updates.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

class Player;

class PlayerFollower : public engine::Component {
  public:
    engine::Ref<Player> player;

    void SetPlayer(Player* target);
    void LateUpdate() override;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
