#pragma once
// How a level ends, the same for scene levels and mini-game levels: the level's handler reports
// the outcome once its wait is over, and the level controller then wins or fails the game.

#include <functional>

#include "engine/core/event.h"
#include "tasks/task.h"

namespace Lumoworks::LevelSystem {

// The number of the level being played; 0 without a level service.
int PlayedLevelNumber();

// Awaits the wait (one frame when there is none), then raises the completion with the number of
// the level being played.
tasks::Task<> ReportLevelCompletion(std::function<tasks::Task<>()> waitUntil,
                                    engine::Event<int, bool>& onLevelComplete, bool isFail);

// Fails or wins the game, then asks for the interstitial at that placement when the settings
// want one at a level's end.
void EndGame(bool isFail, const char* interstitialPlacement);

}  // namespace Lumoworks::LevelSystem
