/*
 * Carries a level's outcome from the handler's wait to the won or failed game state.
 */
#include "flow/level_completion.h"

#include <utility>

#include "core/lumo.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "framework/lumo_framework.h"
#include "tasks/awaitables.h"

namespace Lumoworks::LevelSystem {

int PlayedLevelNumber() {
    auto* levels = Lumo::GetService<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

// The event is held by reference across the wait, so its owner must outlive the task; the wait
// function is the task's own copy.
tasks::Task<> ReportLevelCompletion(std::function<tasks::Task<>()> waitUntil,
                                    engine::Event<int, bool>& onLevelComplete, bool isFail) {
    if (waitUntil)
        co_await waitUntil();
    else
        co_await tasks::NextFrame();
    // The number is looked up after the wait, so it is the one current at that moment.
    onLevelComplete.Invoke(PlayedLevelNumber(), isFail);
}

void EndGame(bool isFail, const char* interstitialPlacement) {
    // The setting is read before the game ends, so nothing run by the state change affects this
    // choice.
    const bool showAd = LumoFramework::Settings().hasAdOnLevelComplete;
    if (auto* game = Lumo::GetService<GameSystem::GameService>()) {
        if (isFail)
            game->FailGame();
        else
            game->WinGame();
    }
    if (showAd) LumoFramework::ShowInterstitial(interstitialPlacement, [] {});
}

}  // namespace Lumoworks::LevelSystem
