/*
 * Picks one patrol point per run of the loop, sends the follower there and hands over to the
 * base's shared ending, which walks and then fires. The chosen point stays in currentTarget, so in
 * list order the next run carries on from it. The list is filtered afresh at each choice, so a
 * point switched off between runs is passed over.
 */
#include "minigames/survival_arena/enemy_handler_patrolling.h"

#include <algorithm>

#include "core/ienumerable_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "nav/ai_path.h"

namespace Lumoworks::MiniGames::SurvivalArena {

std::vector<engine::Transform*> EnemyHandlerPatrolling::Targets() const {
    std::vector<engine::Transform*> live;
    for (const auto& point : targets)
        if (point && point->gameObject()->activeInHierarchy()) live.push_back(point.get());
    return live;
}

void EnemyHandlerPatrolling::SetPatrolTargets(
    const std::vector<engine::Ref<engine::Transform>>& newTargets) {
    targets = newTargets;
}

void EnemyHandlerPatrolling::SetRandom(bool value) {
    isRandom = value;
}

engine::Transform* EnemyHandlerPatrolling::GetNextTarget() {
    std::vector<engine::Transform*> live = Targets();
    engine::Transform* pick = nullptr;
    if (isRandom) {
        pick = IEnumerableExtensions::GetRandom(live);
    } else if (currentTarget) {
        auto at = std::find(live.begin(), live.end(), currentTarget.get());
        // Steps on before comparing, so the last point wraps to the front: with A, B and C live, B
        // gives C and C gives A. A single live point gives itself again.
        if (at != live.end()) pick = ++at == live.end() ? live.front() : *at;
    } else if (!live.empty()) {
        pick = live.front();
    }
    if (pick) currentTarget = pick;
    return currentTarget.get();
}

bool EnemyHandlerPatrolling::CanFireOnPathEnd() {
    nav::AIPath* follower = AIPath();
    return follower && (follower->reachedEndOfPath() || follower->reachedDestination());
}

tasks::Task<> EnemyHandlerPatrolling::InitAsync() {
    co_await EnemyHandlerBase::InitAsync();
}

tasks::Task<> EnemyHandlerPatrolling::EnemyLoop(tasks::CancellationToken token) {
    engine::Transform* next = GetNextTarget();
    if (!next) {
        engine::Log::WarningF("{} has no active patrol point: it neither walks nor fires", name());
        co_return;
    }
    co_await SetDestination(next, token);
    // Being stuck also ends the walk, so a drone that cannot get all the way fires where it
    // stopped instead of waiting for an arrival.
    co_await FollowPathThenFire([this] { return CanFireOnPathEnd() || IsStuck(); }, {}, token);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
