/*
 * Loads and unloads the level's scene through LevelSceneLoading and reports both to LevelService.
 * Of the handler's callbacks only completion and skipping act here: completion goes to EndGame and
 * skipping to GameService.
 */
#include "flow/mini_game_level_controller.h"

#include "core/lumo.h"
#include "engine/core/log.h"
#include "flow/game_service.h"
#include "flow/level_completion.h"
#include "flow/level_service.h"
#include "tasks/awaitables.h"

namespace Lumoworks::LevelSystem::MiniGame {

using GameSystem::GameService;

void MiniGameLevelController::LoadLevel() {
    if (!currentLevel) {
        engine::Log::Warning("There is no mini-game level to load!");
        return;
    }
    // The level is reported from the callback because listeners are handed the scene itself, which
    // is there only once loading is done.
    sceneLoading.Load(*this, currentLevel->MiniGameScene().ScenePath(),
                      [this](engine::Scene* scene) {
                          if (auto* levels = Lumo::GetService<LevelService>())
                              levels->LevelLoaded(currentLevel, scene);
                      });
}

void MiniGameLevelController::UnloadLevel() {
    // The callback reads currentLevel when the scene is gone, not when the unload is requested.
    sceneLoading.Unload(
        *this, currentLevel ? currentLevel->MiniGameScene().ScenePath() : std::string(), [this] {
            if (auto* levels = Lumo::GetService<LevelService>())
                levels->LevelUnLoaded(currentLevel);
        });
}

// These five callbacks are subscribed to but change nothing in the game state.
void MiniGameLevelController::OnLevelStarted(int) {}
void MiniGameLevelController::OnMiniGameStarted(int, int) {}
void MiniGameLevelController::OnStepStarted(int) {}
void MiniGameLevelController::OnStepCompleted(int, bool) {}
void MiniGameLevelController::OnMiniGameCompleted(int, int, bool) {}

void MiniGameLevelController::OnLevelCompleted(int, bool isFail) {
    EndGame(isFail, "levelcompleted_interstitial");
}

void MiniGameLevelController::OnLevelSkipped(int) {
    SkipLevel();
}

void MiniGameLevelController::SkipLevel() {
    if (auto* game = Lumo::GetService<GameService>()) game->SkipGame();
}

tasks::Task<> MiniGameLevelController::StartAfterDelay() {
    co_await tasks::Seconds(0.2f);
    // Looked up after the wait, so no service pointer is held while the routine is suspended.
    if (auto* game = Lumo::GetService<GameService>()) game->StartGame();
}

}  // namespace Lumoworks::LevelSystem::MiniGame
