#pragma once
// Loads the level's scene at stack position 1 behind the loading panel and connects the
// mini-game handler in that scene to the game state: its completion wins or fails the game.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "flow/base_level_controller.h"
#include "flow/level.h"
#include "flow/level_scene_loading.h"
#include "flow/scene_level_handler.h"
#include "tasks/task.h"

namespace Lumoworks::LevelSystem {

class SceneLevelController : public BaseLevelController<SceneLevel> {
  public:
    engine::Event<> OnInitializationComplete;

    // The path of the level scene last loaded.
    const std::string& CurrentLevelRef() const { return currentLevelRef; }

    void LoadLevel() override;
    void UnloadLevel() override;

    // Stores the handler, gives it the level and listens to its start and completion.
    template <class T>
    void RegisterLevelHandler(MiniGame::ISceneLevelHandler<T>* handler);
    // The registered handler as a T; nothing (warned) before one registered.
    template <class T>
    T* GetLevelHandler() const;

    void OnLevelStarted(int currentLevelNumber);
    // Fails or wins the game, then asks for the level-complete interstitial when enabled.
    void OnLevelCompleted(int currentLevelNumber, bool isFail);
    void SkipLevel();
    // Starts the game after 0.2 s of game time.
    tasks::Task<> StartAfterDelay();

  private:
    engine::Ref<engine::Component> levelHandler;
    std::string currentLevelRef;
    LevelSceneLoading sceneLoading;
};

template <class T>
void SceneLevelController::RegisterLevelHandler(MiniGame::ISceneLevelHandler<T>* handler) {
    if (!handler) {
        engine::Log::Warning("A null level handler can not be registered!");
        return;
    }
    levelHandler = dynamic_cast<engine::Component*>(handler);
    auto level = std::dynamic_pointer_cast<T>(currentLevel);
    if (currentLevel && !level)
        engine::Log::Error("The level " + currentLevel->ID() + " is not a " + FullTypeName<T>() +
                           "; the level handler gets no level");
    handler->Init(level);
    handler->OnLevelStart().Subscribe(lifetime(), [this](int n) { OnLevelStarted(n); });
    handler->OnLevelComplete().Subscribe(
        lifetime(), [this](int n, bool isFail) { OnLevelCompleted(n, isFail); });
    OnInitializationComplete.Invoke();
}

template <class T>
T* SceneLevelController::GetLevelHandler() const {
    if (!levelHandler) {
        engine::Log::Warning("Level handler is not registered yet!");
        return nullptr;
    }
    return dynamic_cast<T*>(levelHandler.get());
}

}  // namespace Lumoworks::LevelSystem
