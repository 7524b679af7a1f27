/*
 * Grows or shrinks the set of active platforms at the end of the child list, moving the fence
 * along with the edge. The count of active platforms doubles as an index, so the active ones are
 * taken to be the front of the list. Init fills that list and prepares each platform before any
 * update.
 */
#include "minigames/survival_arena/platform_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"

#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "tasks/routine.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void PlatformController::Init(SurvivalArenaMiniGameHandler* handler) {
    _survivalArenaMiniGameHandler = handler;
    _survivalArenaMiniGame = handler ? handler->CurrentLevel() : nullptr;
    _platforms.clear();
    for (Platform* platform : GetComponentsInChildren<Platform>(true)) {
        platform->Init();
        _platforms.emplace_back(platform);
    }
}

int PlatformController::GetActivePlatformCount() const {
    return static_cast<int>(std::count_if(_platforms.begin(), _platforms.end(),
                                          [](const auto& p) { return p && p->IsActive(); }));
}

tasks::Task<> PlatformController::UpdatePlatforms(int deltaPlatformCount,
                                                  tasks::CancellationToken token) {
    const int active = GetActivePlatformCount();
    // With 8 platforms and 6 active, a delta of 5 gives 8 and one of -9 gives 0. If the clamped
    // target equals the active count, nothing is started.
    const int target =
        std::clamp(active + deltaPlatformCount, 0, static_cast<int>(_platforms.size()));
    if (target < active) return tasks::BindTo(*this, RemovePlatforms(active, target, token));
    if (target > active) return tasks::BindTo(*this, AddPlatforms(active, target, token));
    return tasks::CompletedTask();
}

tasks::Task<> PlatformController::RemovePlatforms(int active, int target,
                                                  tasks::CancellationToken token) {
    // With 6 active and a target of 4 this takes index 5, then 4. The token is read between tiles,
    // not between the steps of one.
    for (int i = active - 1; i >= target && !token.IsCancellationRequested(); --i) {
        Platform* tile = _platforms[static_cast<size_t>(i)].get();
        if (!tile) continue;
        co_await tile->Blink(kBlinkDuration, kBlinkLoops);
        co_await tile->HideFence(kFenceDuration);
        // Neither the sink nor the new edge's fence is awaited, so the loop can go on to the next
        // tile while both are moving.
        tile->Hide(kMoveDuration).Forget();
        if (Platform* previous = Previous(i)) previous->ShowFence(kFenceDuration).Forget();
    }
}

tasks::Task<> PlatformController::AddPlatforms(int active, int target,
                                               tasks::CancellationToken token) {
    for (int i = active; i < target && !token.IsCancellationRequested(); ++i) {
        Platform* tile = _platforms[static_cast<size_t>(i)].get();
        if (!tile) continue;
        // These steps are awaited in turn: the old edge's fence goes down, the new tile rises
        // beside it, and only then does its own fence go up.
        if (Platform* previous = Previous(i)) co_await previous->HideFence(kFenceDuration);
        co_await tile->Show(kMoveDuration);
        co_await tile->ShowFence(kFenceDuration);
    }
}

Platform* PlatformController::Previous(int index) const {
    // Null for the first platform, which has none before it, and for an empty entry; both callers
    // test for it.
    return index > 0 ? _platforms[static_cast<size_t>(index) - 1].get() : nullptr;
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
