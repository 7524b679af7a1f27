/*
 * Sends a drone towards one target and ends its walk on the first of three conditions: arrival
 * when that is allowed, the drawn interval running out, or being stuck. The loop and the per-frame
 * Update share the timer and the target: Update counts the time and may move the follower's
 * destination, while the walk's end condition reads the timer.
 */
#include "minigames/survival_arena/enemy_handler_tracking.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "nav/ai_path.h"
#include "tasks/awaitables.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void EnemyHandlerTracking::SetTrackingTarget(engine::Transform* newTarget) {
    target = newTarget;
}

void EnemyHandlerTracking::SetFireIntervalRange(engine::Vector2 range) {
    fireIntervalRange = range;
}

void EnemyHandlerTracking::SetDnFireOnPathEnd(bool value) {
    canFireOnPathEnd = value;
}

void EnemyHandlerTracking::SetCanTracContinuously(bool value) {
    canTrackContinuously = value;
}

void EnemyHandlerTracking::ResetFireIntervalTimer() {
    fireIntervalTimer = 0;
}

void EnemyHandlerTracking::SetRandomFireInterval() {
    currentFireIntervalDuration = engine::Random::Range(fireIntervalRange.x, fireIntervalRange.y);
}

bool EnemyHandlerTracking::CanFireOnPathEnd() {
    nav::AIPath* follower = AIPath();
    return canFireOnPathEnd && follower &&
           (follower->reachedEndOfPath() || follower->reachedDestination());
}

bool EnemyHandlerTracking::CanFireAtIntervalEnd() const {
    // A duration of 0 or less switches this condition off, which covers the time before the first
    // draw. With 4 drawn, it holds from the first check at which the timer has reached 4 seconds.
    return currentFireIntervalDuration > 0 && currentFireIntervalDuration <= fireIntervalTimer;
}

tasks::Task<> EnemyHandlerTracking::InitAsync() {
    co_await EnemyHandlerBase::InitAsync();
}

tasks::Task<> EnemyHandlerTracking::EnemyLoop(tasks::CancellationToken token) {
    if (!target) {
        engine::Log::WarningF("{} has no target to track: it neither walks nor fires", name());
        co_return;
    }
    co_await SetDestination(target.get(), token);
    co_await FollowPathThenFire(
        [this] { return CanFireOnPathEnd() || CanFireAtIntervalEnd() || IsStuck(); },
        [this] {
            // Reset as the walk sets off, not when the loop starts, so the wait for the path does
            // not use up the interval.
            ResetFireIntervalTimer();
            SetRandomFireInterval();
        },
        token);
}

void EnemyHandlerTracking::Update() {
    // Counts in every update, outside a walk too; the reset at the start of a walk is what makes
    // it the walk's age.
    fireIntervalTimer += engine::Time::deltaTime();
    nav::AIPath* follower = AIPath();
    if (target && follower && canTrackContinuously && !IsFiring())
        follower->destination = target->position();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
