#pragma once
// The state of the level being played; reports starts and results to the publisher framework and
// advances the level number on a win or a skip.

#include "core/base_service.h"
#include "engine/core/event.h"
#include "flow/game_state.h"

namespace Lumoworks::GameSystem {

class GameService : public BaseService<GameService> {
  public:
    std::string SaveKeyPrefix() const override { return "Lumo.GameService."; }

    GameState CurrentGameState() const { return currentGameState; }
    // Stores the state and raises OnGameStateChanged, also when it is unchanged.
    void SetCurrentGameState(GameState state);

    bool IsGamePlaying() const { return currentGameState == GameState::Playing; }
    bool IsGamePaused() const { return currentGameState == GameState::Paused; }
    bool IsGameWon() const { return currentGameState == GameState::Won; }
    bool IsGameFailed() const { return currentGameState == GameState::Failed; }
    bool IsGameSkipped() const { return currentGameState == GameState::Skipped; }

    engine::Event<GameState> OnGameStateChanged;

    void Initialize() override;
    void InitGame();
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void WinGame();
    void FailGame();
    void SkipGame();

  private:
    GameState currentGameState = GameState::Ready;
};

}  // namespace Lumoworks::GameSystem
