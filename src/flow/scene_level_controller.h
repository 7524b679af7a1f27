#pragma once
// Loads the level's scene at stack position 1 behind the loading panel and connects the
// mini-game handler in that scene to the game state: its completion wins or fails the game.

#include <string>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "flow/handler_level_controller.h"
#include "flow/level.h"
#include "flow/level_scene_loading.h"
#include "flow/scene_level_handler.h"
#include "tasks/task.h"

namespace Lumoworks::LevelSystem {

class SceneLevelController : public HandlerLevelController<SceneLevel> {
  public:
    // The path of the level scene last loaded.
    const std::string& CurrentLevelRef() const { return currentLevelRef; }

    void LoadLevel() override;
    void UnloadLevel() override;

    // Stores the handler, gives it the level and listens to its start and completion.
    template <class T>
    void RegisterLevelHandler(MiniGame::ISceneLevelHandler<T>* handler);

    void OnLevelStarted(int currentLevelNumber);
    // Fails or wins the game, then asks for the level-complete interstitial when enabled.
    void OnLevelCompleted(int currentLevelNumber, bool isFail);
    void SkipLevel();
    // Starts the game after 0.2 s of game time.
    tasks::Task<> StartAfterDelay();

  private:
    std::string currentLevelRef;
    LevelSceneLoading sceneLoading;
};

template <class T>
void SceneLevelController::RegisterLevelHandler(MiniGame::ISceneLevelHandler<T>* handler) {
    if (!Adopt<T>(handler)) return;
    handler->OnLevelStart().Subscribe(lifetime(), [this](int n) { OnLevelStarted(n); });
    handler->OnLevelComplete().Subscribe(
        lifetime(), [this](int n, bool isFail) { OnLevelCompleted(n, isFail); });
    OnInitializationComplete.Invoke();
}

}  // namespace Lumoworks::LevelSystem
