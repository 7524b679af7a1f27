/*
 * Raises one obstacle group and sinks the others, or sinks them all, and holds the caller's task
 * for a fixed wait meanwhile. Init has to run first, since an empty list makes a raise return at
 * once.
 */
#include "minigames/survival_arena/obstacle_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "minigames/survival_arena/obstacle_group.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void ObstacleController::Init() {
    _obstacleGroups.clear();
    for (ObstacleGroup* group : GetComponentsInChildren<ObstacleGroup>(true)) {
        group->Init();
        _obstacleGroups.emplace_back(group);
    }
}

tasks::Task<> ObstacleController::StartObstacleGroupIndex(int obstacleIndex) {
    return tasks::BindTo(*this, RaiseGroup(obstacleIndex));
}

tasks::Task<> ObstacleController::RaiseGroup(int obstacleIndex) {
    // Has to be tested before the clamp below, which would turn -2 into group 0.
    if (obstacleIndex == kNoGroup) {
        StopAllObstacles();
        co_await tasks::Seconds(kNoGroupWait);
        co_return;
    }
    const int count = static_cast<int>(_obstacleGroups.size());
    // Without this return the clamp's upper bound would be -1, below its lower one, which
    // std::clamp does not allow.
    if (count == 0) co_return;
    // The draw leaves out the last group unless it is the only one.
    if (obstacleIndex == kRandomGroup) obstacleIndex = engine::Random::Range(0, count - 1);
    // With three groups, 7 becomes 2 and -5 becomes 0.
    obstacleIndex = std::clamp(obstacleIndex, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        ObstacleGroup* group = _obstacleGroups[static_cast<size_t>(i)].get();
        if (!group) continue;
        if (i != obstacleIndex) {
            group->StopObstacles();
            continue;
        }
        group->StartObstacles();
        // The wait sits inside the loop: groups before the raised one start sinking ahead of it,
        // those after it once the wait is over.
        co_await tasks::Seconds(kRaiseWait);
    }
}

void ObstacleController::StopAllObstacles() {
    for (const auto& group : _obstacleGroups)
        if (group) group->StopObstacles();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
