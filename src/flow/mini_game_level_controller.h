#pragma once
// Plays mini-game levels: loads the level's scene at stack position 1 behind the loading panel,
// connects the level handler in it to the game state and starts the game by itself 0.2 s after
// the handler registered.

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "flow/handler_level_controller.h"
#include "flow/imini_game_level_handler.h"
#include "flow/level_scene_loading.h"
#include "flow/mini_game_level.h"
#include "tasks/routine.h"
#include "tasks/task.h"

namespace Lumoworks::LevelSystem::MiniGame {

class MiniGameLevelController : public HandlerLevelController<MiniGameLevel> {
  public:
    void LoadLevel() override;
    void UnloadLevel() override;

    // Stores the handler, gives it the level, listens to its six callbacks and starts the game
    // after the delay.
    template <class T>
    void RegisterLevelHandler(IMiniGameLevelHandler<T>* handler);

    void OnLevelStarted(int currentLevelNumber);
    void OnMiniGameStarted(int miniGameId, int miniGameIndex);
    void OnStepStarted(int stepIndex);
    void OnStepCompleted(int stepIndex, bool isFail);
    void OnMiniGameCompleted(int miniGameId, int miniGameIndex, bool isFail);
    // Fails or wins the game, then asks for the level-completed interstitial when enabled.
    void OnLevelCompleted(int currentLevelNumber, bool isFail);
    void OnLevelSkipped(int currentLevelNumber);
    void SkipLevel();
    // Starts the game after 0.2 s of game time.
    tasks::Task<> StartAfterDelay();

  private:
    LevelSceneLoading sceneLoading;
};

template <class T>
void MiniGameLevelController::RegisterLevelHandler(IMiniGameLevelHandler<T>* handler) {
    if (!Adopt<T>(handler)) return;
    handler->OnLevelStart().Subscribe(lifetime(), [this](int n) { OnLevelStarted(n); });
    handler->OnMiniGameStart().Subscribe(
        lifetime(), [this](int id, int index) { OnMiniGameStarted(id, index); });
    handler->OnStepStart().Subscribe(lifetime(), [this](int index) { OnStepStarted(index); });
    handler->OnStepComplete().Subscribe(
        lifetime(), [this](int index, bool isFail) { OnStepCompleted(index, isFail); });
    handler->OnMiniGameComplete().Subscribe(lifetime(), [this](int id, int index, bool isFail) {
        OnMiniGameCompleted(id, index, isFail);
    });
    handler->OnLevelComplete().Subscribe(
        lifetime(), [this](int n, bool isFail) { OnLevelCompleted(n, isFail); });
    OnInitializationComplete.Invoke();
    tasks::StartRoutine(*this, StartAfterDelay());
}

}  // namespace Lumoworks::LevelSystem::MiniGame
