/*
 * Adds the human's input switch and the marker to the shared contestant behaviour. Kill() runs the
 * common death first and then shrinks the marker.
 */
#include "minigames/survival_arena/player_human.h"

#include "character/character_input.h"
#include "engine/core/transform.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

tasks::Task<> PlayerHuman::InitAsync(SurvivalArenaMiniGameHandler* handler) {
    return PlayerBase::InitAsync(handler);
}

void PlayerHuman::EnableInput() {
    if (character::CharacterInput* input = GetInput()) input->SetEnabled(true);
}

void PlayerHuman::DisableInput() {
    if (character::CharacterInput* input = GetInput()) input->SetEnabled(false);
}

void PlayerHuman::Kill() {
    PlayerBase::Kill();
    HideIndicator();
}

void PlayerHuman::HideIndicator() {
    if (!indicator) return;
    // Ends a running tween with the marker's id first, so that two don't drive its scale at once
    // when Kill() is called again.
    tween::Tweens::Kill(*indicator);
    tween::DOScale(indicator.get(), 0.0f, kIndicatorHideDuration)
        .SetEase(tween::Ease::InOutBack)
        .SetId(*indicator);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
