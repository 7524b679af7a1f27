// One headless frame of the busiest red-light-green-light level: the last one (twelve computer
// runners and the player) while the bot runs (bench/game_frame.h).

#include "game_frame.h"

namespace {

// The last red-light-green-light level, as the saved level number.
constexpr int kLastLevel = 15;
constexpr const char* kLastLevelId = "rlgl_06";

void BM_GameFrame(benchmark::State& state) {
    gameframe::TimeFrames(state, kLastLevel, kLastLevelId);
}
BENCHMARK(BM_GameFrame)
    ->Iterations(gameframe::kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
