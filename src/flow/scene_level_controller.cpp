/*
 * Loads a level that lives in its own scene and reports its loading, unloading and result to the
 * level and game services. Loading and unloading only start here: each subscribes to a scene
 * service event, requests the scene change and finishes in the handler once the matching scene
 * arrives. The current level must therefore stay the same until then, since the handlers recognise
 * the scene by that level's path.
 */
#include "flow/scene_level_controller.h"

#include "flow/game_service.h"
#include "flow/level_service.h"
#include "flow/scene_service.h"
#include "framework/lumo_framework.h"
#include "tasks/awaitables.h"

namespace Lumoworks::LevelSystem {

using GameSystem::GameService;

bool SceneLevelController::IsLevelScene(const engine::Scene* scene) const {
    return scene && currentLevel && scene->path() == currentLevel->Scene().ScenePath();
}

void SceneLevelController::LoadLevel() {
    if (!currentLevel) {
        engine::Log::Warning("There is no scene level to load!");
        return;
    }
    currentLevelRef = currentLevel->Scene().ScenePath();
    auto* scenes = Lumo::GetService<SceneService>();
    if (!scenes) return;
    // Dropping the earlier subscription keeps a repeated call from reporting the level twice.
    // Subscribing comes before the request so that the event cannot be missed.
    scenes->OnSceneLoaded.Unsubscribe(loadedToken);
    loadedToken = scenes->OnSceneLoaded.Subscribe(
        lifetime(), [this](engine::Scene* scene) { SceneLoaded(scene); });
    scenes->LoadScene(currentLevelRef, 1, true);
}

void SceneLevelController::SceneLoaded(engine::Scene* scene) {
    // The event fires for every scene, so others are ignored and the subscription stays until the
    // level's own scene comes.
    if (!IsLevelScene(scene)) return;
    if (auto* scenes = Lumo::GetService<SceneService>())
        scenes->OnSceneLoaded.Unsubscribe(loadedToken);
    loadedToken = 0;
    if (auto* levels = Lumo::GetService<LevelService>()) levels->LevelLoaded(currentLevel, scene);
}

void SceneLevelController::UnloadLevel() {
    auto* scenes = Lumo::GetService<SceneService>();
    if (!scenes) return;
    scenes->OnSceneUnLoaded.Unsubscribe(unloadedToken);
    unloadedToken = scenes->OnSceneUnLoaded.Subscribe(
        lifetime(), [this](engine::Scene* scene) { SceneUnLoaded(scene); });
    // No direct unload is needed: loading the game scene at position 0 clears the stack from the
    // top, the level's scene included. An advert may come first and delay it.
    scenes->LoadGameScene(true);
}

void SceneLevelController::SceneUnLoaded(engine::Scene* scene) {
    if (!IsLevelScene(scene)) return;
    if (auto* scenes = Lumo::GetService<SceneService>())
        scenes->OnSceneUnLoaded.Unsubscribe(unloadedToken);
    unloadedToken = 0;
    if (auto* levels = Lumo::GetService<LevelService>()) levels->LevelUnLoaded(currentLevel);
}

void SceneLevelController::OnLevelStarted(int) {}

void SceneLevelController::OnLevelCompleted(int, bool isFail) {
    const bool showAd = LumoFramework::Settings().hasAdOnLevelComplete;
    if (auto* game = Lumo::GetService<GameService>()) {
        if (isFail)
            game->FailGame();
        else
            game->WinGame();
    }
    // Asked for after the game state has changed, and nothing waits for the advert to close.
    if (showAd) LumoFramework::ShowInterstitial("levelcomplete_interstitial", [] {});
}

void SceneLevelController::SkipLevel() {
    if (auto* game = Lumo::GetService<GameService>()) game->SkipGame();
}

tasks::Task<> SceneLevelController::StartAfterDelay() {
    co_await tasks::Seconds(0.2f);
    if (auto* game = Lumo::GetService<GameService>()) game->StartGame();
}

}  // namespace Lumoworks::LevelSystem
