/*
 * Keeps the runners' number labels visible only during play with no popup on screen. The state is
 * polled and applied to every label each frame in LateUpdate.
 */
#include "minigames/red_light_green_light/runner_labels.h"

#include "core/lumo.h"
#include "engine/render/text_mesh.h"
#include "flow/game_service.h"
#include "presentation/popup_service.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void RunnerLabels::Add(engine::TextMesh* label) {
    if (!label) return;
    labels.emplace_back(label);
    // Set at once, so a new label does not wait for the next LateUpdate to get the right state.
    label->SetEnabled(Shown());
}

// The two services count differently when absent: no game service hides the labels, no popup
// service means no popup is open.
bool RunnerLabels::Shown() {
    if (!Lumo::HasService<GameSystem::GameService>() ||
        Lumo::GetService<GameSystem::GameService>()->CurrentGameState() !=
            GameSystem::GameState::Playing)
        return false;
    return !Lumo::HasService<PopupSystem::PopupService>() ||
           !Lumo::GetService<PopupSystem::PopupService>()->IsAnyOnScreen();
}

void RunnerLabels::LateUpdate() {
    // Labels of destroyed runners leave empty references, which must go before the loop below uses
    // each one unchecked.
    std::erase_if(labels, [](const engine::Ref<engine::TextMesh>& label) { return !label; });
    const bool shown = Shown();
    for (const auto& label : labels)
        label->SetEnabled(shown);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
