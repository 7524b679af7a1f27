/*
 * Names the phases of a played level, each with a fixed 32-bit value.
 */
#pragma once

#include <cstdint>

namespace Lumoworks::GameSystem {

enum class GameState : int32_t {
    Ready = 0,
    Playing = 1,
    Paused = 2,
    Won = 3,
    Failed = 4,
    Skipped = 5
};

const char* ToString(GameState state);

}  // namespace Lumoworks::GameSystem
