/*
 * Passes a level's scene path to the scene loader and tells the level service when the load or
 * unload has finished. A completed level ends the game through EndGame, while skipping and the
 * delayed start go straight to the game service. Services are looked up here at the moment of use,
 * and a missing one turns that step into a no-op.
 */
#include "flow/scene_level_controller.h"

#include "engine/core/log.h"
#include "flow/game_service.h"
#include "flow/level_completion.h"
#include "flow/level_service.h"
#include "tasks/awaitables.h"

namespace Lumoworks::LevelSystem {

using GameSystem::GameService;

void SceneLevelController::LoadLevel() {
    if (!currentLevel) {
        engine::Log::Warning("There is no scene level to load!");
        return;
    }
    currentLevelRef = currentLevel->Scene().ScenePath();
    sceneLoading.Load(*this, currentLevelRef, [this](engine::Scene* scene) {
        if (auto* levels = Lumo::GetService<LevelService>())
            levels->LevelLoaded(currentLevel, scene);
    });
}

void SceneLevelController::UnloadLevel() {
    sceneLoading.Unload(*this, currentLevel ? currentLevel->Scene().ScenePath() : std::string(),
                        [this] {
                            // currentLevel is read when the unload finishes, not when it was
                            // requested, so it must still be the old level then.
                            if (auto* levels = Lumo::GetService<LevelService>())
                                levels->LevelUnLoaded(currentLevel);
                        });
}

void SceneLevelController::OnLevelStarted(int) {}

void SceneLevelController::OnLevelCompleted(int, bool isFail) {
    EndGame(isFail, "levelcomplete_interstitial");
}

void SceneLevelController::SkipLevel() {
    if (auto* game = Lumo::GetService<GameService>()) game->SkipGame();
}

tasks::Task<> SceneLevelController::StartAfterDelay() {
    co_await tasks::Seconds(0.2f);
    if (auto* game = Lumo::GetService<GameService>()) game->StartGame();
}

}  // namespace Lumoworks::LevelSystem
