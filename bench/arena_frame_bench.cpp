// The game's frame of the busiest arena level, Arena06 (fifteen contestants, seven drones a
// cycle), while the bot plays it (bench/game_frame.h); arena_bare_frame_bench times the bare
// physics and navigation of its scene.

#include "game_frame.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"

namespace {

using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler;

// The last arena level, as the saved level number.
constexpr int kLastArenaLevel = 17;
constexpr const char* kLastArenaLevelId = "arena_06";

void BM_ArenaFrame(benchmark::State& state) {
    // Contestants die and drones come and go with the cycles: how many the last timed frame had.
    gameframe::TimeFrames(state, kLastArenaLevel, kLastArenaLevelId, [](benchmark::State& s) {
        auto* round = engine::FindObjectOfType<SurvivalArenaMiniGameHandler>();
        if (!round) return;
        int living = 0;
        for (const auto& ai : round->PlayerAis())
            if (ai && !ai->IsDead()) ++living;
        s.counters["computer_players_left"] = living;
        if (auto* enemies = round->GetEnemyController())
            s.counters["drones"] = static_cast<double>(enemies->GetAllEnemies().size());
    });
}
BENCHMARK(BM_ArenaFrame)
    ->Iterations(gameframe::kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
