#pragma once
// One owner's listener of the game-state changes, subscribed while the game service is there.

#include <functional>

#include "engine/core/event.h"
#include "flow/game_state.h"

namespace Lumoworks::GameSystem {

class GameStateSubscription {
  public:
    // Replaces the listener; it also ends with the owner. Nothing without a game service.
    void Subscribe(const engine::LifeToken& owner, std::function<void(GameState)> handler);
    void Unsubscribe();

  private:
    engine::EventToken token_ = 0;
};

}  // namespace Lumoworks::GameSystem
