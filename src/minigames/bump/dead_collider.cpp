/*
 * Takes riders that touch the trigger out of the round, ignoring colliders whose object has no
 * CharacterBase.
 */
#include "minigames/bump/dead_collider.h"

#include "engine/core/game_object.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_base.h"
#include "physics/collider.h"

namespace Lumoworks::MiniGames::Bump {

void DeadCollider::Init(BumpMiniGameHandler* handler) {
    bumpMiniGameHandler = handler;
}

void DeadCollider::OnTriggerEnter(engine::Collider* other) {
    auto* rider = other ? other->gameObject()->GetComponent<CharacterBase>() : nullptr;
    if (!rider) return;
    // The handler is called first, so RemoveCharacter runs before Dead changes the rider's state.
    if (bumpMiniGameHandler) bumpMiniGameHandler->RemoveCharacter(rider);
    rider->Dead();
}

}  // namespace Lumoworks::MiniGames::Bump
