// The game's frame of the busiest bump level, Bump06 (fifteen riders), while the bot plays it
// (bench/game_frame.h); bump_bare_frame_bench times the bare physics and navigation of its scene.

#include "game_frame.h"
#include "minigames/bump/bump_mini_game_handler.h"

namespace {

// The last bump level, as the saved level number.
constexpr int kLastBumpLevel = 16;
constexpr const char* kLastBumpLevelId = "bump_06";
// Three seconds of the round, from its second to its fifth: riders fall fast, and the seeded
// round has lost about a third of them by the end.
constexpr int kFrames = 180;

void BM_BumpFrame(benchmark::State& state) {
    // Riders fall as the round goes on: how many the last timed frame had.
    gameframe::TimeFrames(state, kLastBumpLevel, kLastBumpLevelId, [](benchmark::State& s) {
        using Lumoworks::MiniGames::Bump::BumpMiniGameHandler;
        if (auto* round = engine::FindObjectOfType<BumpMiniGameHandler>())
            s.counters["riders_left"] = static_cast<double>(round->allCharacter.size());
    });
}
BENCHMARK(BM_BumpFrame)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
