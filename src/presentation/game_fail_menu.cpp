/*
 * Handles the two ways out of a failed level, which share isClicked so that a second tap on either
 * button cannot start another reload.
 */
#include "presentation/game_fail_menu.h"

#include "flow/game_service.h"
#include "flow/scene_service.h"
#include "presentation/no_internet_gate.h"

namespace Lumoworks::MenuSystem {

void GameFailMenu::SetText(int count) {
    if (multiplierText) multiplierText->SetText("x " + std::to_string(count));
}

void GameFailMenu::OnRetryButtonTap() {
    if (isClicked) return;
    isClicked = true;
    if (auto* scenes = Lumo::GetService<SceneService>()) scenes->LoadGameScene(true);
}

void GameFailMenu::OnNoThanksButtonPressed() {
    if (isClicked) return;
    isClicked = true;
    // The callback runs this same method again, so it gets past the check at the top only if
    // isClicked has been cleared by then.
    if (PopupSystem::NoInternetGate::Blocks(*this, isClicked,
                                            [this] { OnNoThanksButtonPressed(); }))
        return;
    Disappear();
    if (auto* game = Lumo::GetService<GameSystem::GameService>()) game->SkipGame();
    if (auto* scenes = Lumo::GetService<SceneService>()) scenes->LoadGameScene(true);
}

}  // namespace Lumoworks::MenuSystem
