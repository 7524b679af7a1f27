/*
 * Maps each game state to a fixed name; the results are string literals, so callers may keep the
 * pointer and must not free it.
 */
#include "flow/game_state.h"

namespace Lumoworks::GameSystem {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::Ready:
            return "Ready";
        case GameState::Playing:
            return "Playing";
        case GameState::Paused:
            return "Paused";
        case GameState::Won:
            return "Won";
        case GameState::Failed:
            return "Failed";
        case GameState::Skipped:
            return "Skipped";
    }
    return "Unknown";
}

}  // namespace Lumoworks::GameSystem
