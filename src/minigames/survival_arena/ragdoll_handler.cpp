/*
 * Gives the arena its own names for the inherited ragdoll switch and animator lookup, adding no
 * state.
 */
#include "minigames/survival_arena/ragdoll_handler.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void RagdollHandler::EnableRagdoll() {
    OpenRagdoll();
}

void RagdollHandler::DisableRagdoll() {
    CloseRagdoll();
}

engine::Animator* RagdollHandler::animator() {
    return AnimatorOnObject();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
