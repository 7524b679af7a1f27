#include "flow/mini_game_level_controller.h"

#include "core/lumo.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "flow/scene_service.h"
#include "framework/lumo_framework.h"
#include "tasks/awaitables.h"

namespace Lumoworks::LevelSystem::MiniGame {

using GameSystem::GameService;

bool MiniGameLevelController::IsLevelScene(const engine::Scene* scene) const {
    return scene && currentLevel && scene->path() == currentLevel->MiniGameScene().ScenePath();
}

void MiniGameLevelController::LoadLevel() {
    if (!currentLevel) {
        engine::Log::Warning("There is no mini-game level to load!");
        return;
    }
    auto* scenes = Lumo::GetService<SceneService>();
    if (!scenes) return;
    scenes->OnSceneLoaded.Unsubscribe(loadedToken);
    loadedToken = scenes->OnSceneLoaded.Subscribe(
        lifetime(), [this](engine::Scene* scene) { SceneLoaded(scene); });
    scenes->LoadScene(currentLevel->MiniGameScene().ScenePath(), 1, true);
}

void MiniGameLevelController::SceneLoaded(engine::Scene* scene) {
    if (!IsLevelScene(scene)) return;
    if (auto* scenes = Lumo::GetService<SceneService>())
        scenes->OnSceneLoaded.Unsubscribe(loadedToken);
    loadedToken = 0;
    if (auto* levels = Lumo::GetService<LevelService>()) levels->LevelLoaded(currentLevel, scene);
}

void MiniGameLevelController::UnloadLevel() {
    auto* scenes = Lumo::GetService<SceneService>();
    if (!scenes) return;
    scenes->OnSceneUnLoaded.Unsubscribe(unloadedToken);
    unloadedToken = scenes->OnSceneUnLoaded.Subscribe(
        lifetime(), [this](engine::Scene* scene) { SceneUnLoaded(scene); });
    scenes->LoadGameScene(true);
}

void MiniGameLevelController::SceneUnLoaded(engine::Scene* scene) {
    if (!IsLevelScene(scene)) return;
    if (auto* scenes = Lumo::GetService<SceneService>())
        scenes->OnSceneUnLoaded.Unsubscribe(unloadedToken);
    unloadedToken = 0;
    if (auto* levels = Lumo::GetService<LevelService>()) levels->LevelUnLoaded(currentLevel);
}

void MiniGameLevelController::OnLevelStarted(int) {}
void MiniGameLevelController::OnMiniGameStarted(int, int) {}
void MiniGameLevelController::OnStepStarted(int) {}
void MiniGameLevelController::OnStepCompleted(int, bool) {}
void MiniGameLevelController::OnMiniGameCompleted(int, int, bool) {}

void MiniGameLevelController::OnLevelCompleted(int, bool isFail) {
    const bool showAd = LumoFramework::Settings().hasAdOnLevelComplete;
    if (auto* game = Lumo::GetService<GameService>()) {
        if (isFail)
            game->FailGame();
        else
            game->WinGame();
    }
    if (showAd) LumoFramework::ShowInterstitial("levelcompleted_interstitial", [] {});
}

void MiniGameLevelController::OnLevelSkipped(int) {
    SkipLevel();
}

void MiniGameLevelController::SkipLevel() {
    if (auto* game = Lumo::GetService<GameService>()) game->SkipGame();
}

tasks::Task<> MiniGameLevelController::StartAfterDelay() {
    co_await tasks::Seconds(0.2f);
    if (auto* game = Lumo::GetService<GameService>()) game->StartGame();
}

}  // namespace Lumoworks::LevelSystem::MiniGame
