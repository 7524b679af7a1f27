/*
 * Holds at most one listener on the game service's state event, with token 0 meaning none.
 */
#include "flow/game_state_subscription.h"

#include <utility>

#include "core/lumo.h"
#include "flow/game_service.h"

namespace Lumoworks::GameSystem {

void GameStateSubscription::Subscribe(const engine::LifeToken& owner,
                                      std::function<void(GameState)> handler) {
    // The old listener goes first, as overwriting its token would leave it subscribed with no
    // handle.
    Unsubscribe();
    if (auto* game = Lumo::GetService<GameService>())
        token_ = game->OnGameStateChanged.Subscribe(owner, std::move(handler));
}

void GameStateSubscription::Unsubscribe() {
    if (token_ && Lumo::HasService<GameService>())
        Lumo::GetService<GameService>()->OnGameStateChanged.Unsubscribe(token_);
    token_ = 0;
}

}  // namespace Lumoworks::GameSystem
