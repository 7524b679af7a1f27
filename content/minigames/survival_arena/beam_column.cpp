/*
 * Asks the drone found among its parents each frame whether it is firing, and switches the column
 * only when that answer changes.
 */
#include "content/minigames/survival_arena/beam_column.h"

#include "engine/core/game_object.h"
#include "minigames/survival_arena/enemy_handler_base.h"

namespace content {

void BeamColumn::Update() {
    if (!drone_)
        drone_ = GetComponentInParent<Lumoworks::MiniGames::SurvivalArena::EnemyHandlerBase>();
    const bool lethal = drone_ && drone_->IsFiring();
    if (column && column->activeSelf() != lethal) column->SetActive(lethal);
}

}  // namespace content
