/*
 * Calls Kill() on a PlayerBase that enters the trigger; a collider whose own object has no such
 * component is ignored.
 */
#include "minigames/survival_arena/platform_fall_trigger.h"

#include "engine/core/game_object.h"
#include "minigames/survival_arena/player_base.h"
#include "physics/collider.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void PlatformFallTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (auto* player = other->gameObject()->GetComponent<PlayerBase>()) player->Kill();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
