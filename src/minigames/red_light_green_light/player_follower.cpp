/*
 * Copies the player's position in LateUpdate, after the runner's Update has moved it; without a
 * player the anchor stays put.
 */
#include "minigames/red_light_green_light/player_follower.h"

#include "engine/core/game_object.h"
#include "minigames/red_light_green_light/player.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void PlayerFollower::SetPlayer(Player* target) {
    player = target;
}

void PlayerFollower::LateUpdate() {
    if (player) transform()->SetPosition(player->transform()->position());
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
