/*
 * Common ground of the arena's enemies: path following, a cancellable behaviour loop and the beam
 * that kills players. StartEnemyLoop runs EnemyLoop, which does nothing here, with a token that
 * StopEnemyLoop cancels and that the path and fire steps accept. FollowPathThenFire joins these
 * steps: it waits for a path, walks, halts and fires. Fire opens a short window by setting
 * isFiring, and the trigger callbacks kill only inside it. The sibling components are looked up on
 * first use and may be null.
 */
#include "minigames/survival_arena/enemy_handler_base.h"

#include "core/ienumerable_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/player_base.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/path.h"
#include "nav/seeker.h"
#include "physics/character_controller.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/ease.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

nav::Seeker* EnemyHandlerBase::Seeker() {
    if (!_seeker) _seeker = GetComponent<nav::Seeker>();
    return _seeker.get();
}

nav::AIPath* EnemyHandlerBase::AIPath() {
    if (!_aiPath) _aiPath = GetComponent<nav::AIPath>();
    return _aiPath.get();
}

engine::CharacterController* EnemyHandlerBase::CharacterController() {
    if (!_characterController) _characterController = GetComponent<engine::CharacterController>();
    return _characterController.get();
}

tasks::Task<> EnemyHandlerBase::InitAsync() {
    if (targetParticle) targetParticle->Play(true);
    SetMovement(false);
    canFire = true;
    co_return;
}

void EnemyHandlerBase::OnDisable() {
    StopEnemyLoop();
}

void EnemyHandlerBase::StartEnemyLoop() {
    // A restart cancels the loop before it, so that two loops don't steer the enemy.
    StopEnemyLoop();
    _cancellationTokenSource.emplace();
    tasks::BindTo(*this, EnemyLoop(_cancellationTokenSource->Token())).Forget();
}

tasks::Task<> EnemyHandlerBase::EnemyLoop(tasks::CancellationToken /*token*/) {
    co_return;
}

void EnemyHandlerBase::StopEnemyLoop() {
    if (!_cancellationTokenSource || _cancellationTokenSource->IsCancellationRequested()) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

tasks::Task<> EnemyHandlerBase::SetDestination(engine::Transform* target,
                                               tasks::CancellationToken token) {
    nav::AIPath* follower = AIPath();
    if (!follower || !target) co_return;
    follower->destination = target->position();
    follower->SearchPath();
    // Pending is first read a frame after the request, to give the search time to register. The
    // task ends when the search does, not on arrival.
    co_await tasks::NextFrame(token);
    co_await tasks::WaitWhile([this] { return PathPending(); }, token);
}

tasks::Task<> EnemyHandlerBase::SetPath(std::shared_ptr<nav::Path> path,
                                        tasks::CancellationToken token) {
    nav::AIPath* follower = AIPath();
    if (!follower) co_return;
    follower->SetPath(path);
    follower->SearchPath();
    co_await tasks::NextFrame(token);
    co_await tasks::WaitWhile([this] { return PathPending(); }, token);
}

void EnemyHandlerBase::SetMaxSpeed(float maxSpeed) {
    if (nav::AIPath* follower = AIPath()) follower->maxSpeed = maxSpeed;
}

void EnemyHandlerBase::SetMovement(bool canMove) {
    if (nav::AIPath* follower = AIPath()) follower->canMove = canMove;
}

tasks::Task<> EnemyHandlerBase::Disappear() {
    if (beamParticle) beamParticle->Stop(true);
    if (!targetParticle) co_return;
    // The marker is the id of this shrink and of the one in Fire, so either is cut short before a
    // new one starts.
    tween::Tweens::Kill(*targetParticle);
    // Cutting an earlier disappear short ends the removal that awaited it, which destroys us.
    if (!targetParticle) co_return;
    targetParticle->Stop(true);
    co_await tween::DOScale(targetParticle->transform(), 0.0f, kDisappearSeconds)
        .SetId(*targetParticle)
        .AwaitCompletion();
}

tasks::Task<std::shared_ptr<nav::Path>> EnemyHandlerBase::TryCreatePath(
    engine::Vector3 startPos, engine::Vector3 endPos, tasks::CancellationToken token) {
    co_await tasks::WaitUntil([] { return nav::AstarPath::active() != nullptr; }, token);
    auto path = nav::Path::Construct(startPos, endPos);
    nav::AstarPath::active()->StartPath(path);
    // This waits for the end of the calculation; whether it found a way is left to the caller.
    co_await tasks::WaitUntil([path] { return path->IsDone(); }, token);
    co_return path;
}

tasks::Task<std::shared_ptr<nav::Path>> EnemyHandlerBase::TryCreateRandomPath(
    tasks::CancellationToken token) {
    co_await tasks::WaitUntil([] { return nav::AstarPath::active() != nullptr; }, token);
    co_await tasks::NextFrame(token);
    nav::GraphNode* start = GetClosestNode();
    if (!start) {
        engine::Log::WarningF("{} stands on no graph node: no random path", name());
        co_return nullptr;
    }
    // The far end is drawn from the nodes reachable from the start, so the two are connected.
    nav::GraphNode* end =
        IEnumerableExtensions::GetRandom(start->graph()->GetReachableNodes(start, nav::kAllTags));
    auto path = nav::Path::Construct(start->position(), end->position());
    // The path is constructed but not started here, unlike in TryCreatePath; only a fixed number
    // of frames passes.
    co_await tasks::Frames(kRandomPathFrames, token);
    co_return path;
}

tasks::Task<> EnemyHandlerBase::FollowPathThenFire(std::function<bool()> walkEnded,
                                                   std::function<void()> onWalkStart,
                                                   tasks::CancellationToken token) {
    // Without a path this waits until the token is cancelled.
    co_await tasks::WaitUntil(
        [this] {
            nav::AIPath* follower = AIPath();
            return follower && follower->hasPath();
        },
        token);
    SetMovement(true);
    if (onWalkStart) onWalkStart();
    co_await tasks::WaitUntil(std::move(walkEnded), token);
    // Halted before the beam starts, so that the enemy fires from where the walk ended.
    SetMovement(false);
    co_await Fire(token);
}

bool EnemyHandlerBase::PathPending() {
    nav::AIPath* follower = AIPath();
    return follower && follower->pathPending();
}

void EnemyHandlerBase::OnTriggerEnter(engine::Collider* other) {
    TryKillPlayer(other);
}

// Entering is reported once, so a player who stepped in during the warm-up is caught here when the
// beam turns lethal.
void EnemyHandlerBase::OnTriggerStay(engine::Collider* other) {
    TryKillPlayer(other);
}

tasks::Task<> EnemyHandlerBase::Fire(tasks::CancellationToken token) {
    // Permission is read only here: a shot already begun runs on after SetCanFire(false).
    if (!canFire || isFiring) co_return;
    if (beamParticle) beamParticle->Play(true);
    co_await tasks::NextFrame(token);
    co_await tasks::Seconds(kWarmUpSeconds, token);
    // Only this stretch kills: the beam already plays during the warm-up, and the cool-down is
    // harmless again.
    isFiring = true;
    co_await tasks::Seconds(kLethalSeconds, token);
    isFiring = false;
    co_await tasks::Seconds(kCoolDownSeconds, token);
    if (targetParticle) {
        targetParticle->Stop(true);
        tween::Tween shrink =
            tween::DOScale(targetParticle->transform(), 0.0f, kMarkerShrinkSeconds)
                .SetEase(tween::Ease::InBack)
                .SetId(*targetParticle);
        // Polled with the token, so both a stop and a killed tween end the wait.
        co_await tasks::WaitWhile([shrink] { return shrink.IsActive(); }, token);
    }
    // Set last, so a shot cancelled on the way doesn't count.
    hasFiredAtLeastOnce = true;
}

// True at the end of a path that stops short of the destination. A search under way rules it out,
// since a new path may still lead on.
bool EnemyHandlerBase::IsStuck() {
    nav::AIPath* follower = AIPath();
    return follower && follower->reachedEndOfPath() && !follower->reachedDestination() &&
           !PathPending();
}

nav::GraphNode* EnemyHandlerBase::GetClosestNode() const {
    nav::AstarPath* astar = nav::AstarPath::active();
    return astar ? astar->GetNearest(transform()->position()).node : nullptr;
}

void EnemyHandlerBase::TryKillPlayer(engine::Collider* other) {
    if (!other || !isFiring) return;
    auto* player = other->gameObject()->GetComponent<PlayerBase>();
    // Stay repeats while the player is inside, so one already dead is left out and not killed
    // again.
    if (player && player->playerState != PlayerState::Dead) player->Kill();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
