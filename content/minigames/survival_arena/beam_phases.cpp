/*
 * Derives the beam's look each frame from whether the parent drone is firing.
 */
#include "content/minigames/survival_arena/beam_phases.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/enemy_handler_base.h"

namespace content {

void BeamPhases::Update() {
    if (!drone_)
        drone_ = GetComponentInParent<Lumoworks::MiniGames::SurvivalArena::EnemyHandlerBase>();
    const bool lethal = drone_ && drone_->IsFiring();
    // Latches: once true it stays true, so the sparks do not come back when firing ends.
    wasLethal_ = wasLethal_ || lethal;
    if (auto* sparks = GetComponent<engine::ParticleSystem>())
        sparks->emission().enabled = !wasLethal_;
    if (column && column->activeSelf() != lethal) column->SetActive(lethal);
}

}  // namespace content
