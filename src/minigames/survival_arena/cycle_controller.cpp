/*
 * Runs a chain of cycles in which one starts the next. StartCycle clears the cycle before it,
 * rescans, spawns the enemies and then launches CycleLoop, which ends by reporting completion and
 * calling StartNextCycle until the last cycle. InitAsync must come first, as it supplies the level
 * and the controllers used here. A stop is told in two ways: by stopCount during the set-up, when
 * there is no token source yet, and by the cancellation token once the loop runs.
 */
#include "minigames/survival_arena/cycle_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_patrolling.h"
#include "minigames/survival_arena/enemy_handler_tracking.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "nav/astar_path.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::MiniGames::SurvivalArena {

int CycleController::TotalCycleCount() const {
    return _currentLevel ? _currentLevel->PlayedCycleCount() : 0;
}

tasks::Task<> CycleController::InitAsync(SurvivalArenaMiniGameHandler* handler) {
    _survivalArenaMiniGameHandler = handler;
    if (handler) {
        _enemyController = handler->GetEnemyController();
        _obstacleController = handler->GetObstacleController();
        _currentLevel = handler->CurrentLevel();
    }
    co_return;
}

void CycleController::StartFirstCycle() {
    currentCycleIndex = 0;
    tasks::BindTo(*this, StartCycle(0)).Forget();
}

void CycleController::StartNextCycle() {
    currentCycleIndex += 1;
    // The index has already moved on and keeps counting, while the cycle played wraps round: with
    // 3 cycles, index 3 plays cycle 0.
    const int total = TotalCycleCount();
    if (total <= 0) return;
    tasks::BindTo(*this, StartCycle(currentCycleIndex % total)).Forget();
}

tasks::Task<> CycleController::StartCycle(int cycleIndex) {
    // The cycle's own stop raises stopCount too, so the count to compare with is taken after it.
    co_await StopCurrentCycle();
    if (!_currentLevel) {
        engine::Log::Error("CycleController: there is no level to play!");
        co_return;
    }
    currenCycleData = _currentLevel->PlayedCycleData(cycleIndex);
    // A stop during the set-up ends it: the round is over.
    const int stops = stopCount;
    // The scan comes before the spawns, which look for free nodes of the graph.
    co_await RescanGraph();
    co_await SpawnTrackingEnemies(stops);
    co_await SpawnPatrollingEnemies(stops);
    co_await SpawnWanderingEnemies(stops);
    if (stops != stopCount) {
        // An enemy whose spawn was under way at the stop goes too.
        if (_enemyController) co_await _enemyController->DestroyAllEnemiesAsync();
        engine::Log::Info("Cycle Stopped!");
        co_return;
    }
    // Made only now, so during the set-up a stop finds no source to cancel and shows in stopCount
    // alone.
    _cancellationTokenSource.emplace();
    tasks::BindTo(*this, CycleLoop(_cancellationTokenSource->Token())).Forget();
}

tasks::Task<> CycleController::RescanGraph() {
    nav::AstarPath* astar = nav::AstarPath::active();
    if (!astar) co_return;
    // One frame passes per progress step, which spreads the scan over frames instead of holding
    // one up.
    for ([[maybe_unused]] const nav::Progress& progress : astar->ScanAsync())
        co_await tasks::NextFrame();
}

tasks::Task<> CycleController::SpawnTrackingEnemies(int stops) {
    if (!_enemyController) co_return;
    // The count is compared before each spawn, so a stop during the await ends the loop after the
    // current enemy.
    for (int i = 0; i < currenCycleData.trackingEnemyCount && stops == stopCount; ++i) {
        const engine::Ref<EnemyHandlerBase> spawned =
            co_await _enemyController->SpawnEnemyAtRandomPosition(
                _currentLevel->trackingEnemyPrefab);
        auto* enemy = dynamic_cast<EnemyHandlerTracking*>(spawned.get());
        if (!enemy || !_survivalArenaMiniGameHandler) continue;
        engine::Transform* target = nullptr;
        // With a probability of 0.25 a roll of 0.1 picks the human and 0.7 a random AI player. If
        // the picked kind has no player, a patrol target takes its place.
        if (engine::Random::value() < currenCycleData.playerTrackingProbability) {
            if (PlayerHuman* human = _survivalArenaMiniGameHandler->GetPlayerHuman())
                target = human->transform();
        } else if (PlayerAI* ai = _survivalArenaMiniGameHandler->GetRandomPlayerAI()) {
            target = ai->transform();
        }
        if (!target) target = _survivalArenaMiniGameHandler->GetRandomPatrolTarget();
        if (target) {
            enemy->SetTrackingTarget(target);
            enemy->SetCanTracContinuously(currenCycleData.canTrackContinuously);
        }
        enemy->SetFireIntervalRange(currenCycleData.fireIntervalRange);
        enemy->SetDnFireOnPathEnd(currenCycleData.canFireOnPathEnd);
    }
}

tasks::Task<> CycleController::SpawnPatrollingEnemies(int stops) {
    if (!_enemyController) co_return;
    for (int i = 0; i < currenCycleData.patrollingEnemyCount && stops == stopCount; ++i) {
        const engine::Ref<EnemyHandlerBase> spawned =
            co_await _enemyController->SpawnEnemyAtRandomPosition(
                _currentLevel->patrollingEnemyPrefab);
        auto* enemy = dynamic_cast<EnemyHandlerPatrolling*>(spawned.get());
        // An enemy of another kind stays in the arena with its own settings.
        if (!enemy || !_survivalArenaMiniGameHandler) continue;
        enemy->SetPatrolTargets(_survivalArenaMiniGameHandler->GetRandomPatrolTargets(
            currenCycleData.patrolTargetCount));
        enemy->SetRandom(currenCycleData.isRandomPatrolTarget);
    }
}

tasks::Task<> CycleController::SpawnWanderingEnemies(int stops) {
    if (!_enemyController) co_return;
    for (int i = 0; i < currenCycleData.wanderingEnemyCount && stops == stopCount; ++i)
        co_await _enemyController->SpawnEnemyAtRandomPosition(_currentLevel->wanderingEnemyPrefab);
}

tasks::Task<> CycleController::CycleLoop(tasks::CancellationToken token) {
    co_await tasks::WaitUntil([this] { return CanCycle; }, token);
    if (_obstacleController)
        co_await _obstacleController->StartObstacleGroupIndex(currenCycleData.obstacleIndex);
    // Raising the obstacles takes no token, so a stop during it is noticed only here.
    token.ThrowIfCancellationRequested();
    if (_enemyController) {
        _enemyController->StartEnemyLoops();
        _enemyController->SetMovementAllHandlers(true);
    }
    co_await tasks::Seconds(static_cast<float>(currenCycleData.DurationMilliseconds()) / 1000.0f,
                            token);
    if (_enemyController) {
        // From here on no new shot may begin, and beams that are lethal now are waited for before
        // the floor changes. The next cycle's enemies get the permission back in InitAsync.
        _enemyController->SetCanFire(false);
        co_await tasks::WaitWhile(
            [this] { return _enemyController && _enemyController->IsAnyEnemyFiring(); }, token);
    }
    PlatformController* platforms = _survivalArenaMiniGameHandler
                                        ? _survivalArenaMiniGameHandler->GetPlatformController()
                                        : nullptr;
    if (platforms) co_await platforms->UpdatePlatforms(currenCycleData.platformChange, token);
    // A cycle stopped during its floor change has been ended by the round.
    if (token.IsCancellationRequested()) {
        engine::Log::Info("Cycle Stopped!");
        co_return;
    }
    OnCycleCompleted.Invoke(currentCycleIndex);
    // A listener of the event may have stopped the cycle, which resets the source; the next cycle
    // must not start then.
    if (!_cancellationTokenSource || _cancellationTokenSource->IsCancellationRequested()) {
        engine::Log::Info("Cycle Stopped!");
    } else if (!IsLastCycle()) {
        StartNextCycle();
    }
}

tasks::Task<> CycleController::StopCurrentCycle() {
    ++stopCount;
    if (_enemyController) co_await _enemyController->DestroyAllEnemiesAsync();
    if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested()) {
        // The cancel must come before the reset, as the running loop learns of the stop through
        // its token.
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
}

void CycleController::OnDestroy() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
