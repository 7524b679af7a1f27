#pragma once
// Plays the round's cycles one after another: each replaces the enemies, rescans the path graph,
// raises an obstacle group, lets the enemies move and fire for the cycle's duration, waits for
// the last beam, changes the floor and reports its completion.

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class EnemyController;
class ObstacleController;
class SurvivalArenaMiniGameHandler;

class CycleController : public engine::Component {
  public:
    // The first cycle's loop waits for it; it stays set.
    bool CanCycle = false;
    // The index of the completed cycle.
    engine::Event<int> OnCycleCompleted;

    int TotalCycleCount() const;
    bool IsFirstCycle() const { return currentCycleIndex == 0; }
    bool IsLastCycle() const { return TotalCycleCount() == currentCycleIndex + 1; }
    int CurrentCycleIndex() const { return currentCycleIndex; }
    const SurvivalArenaMiniGame::CycleData& CurrenCycleData() const { return currenCycleData; }

    tasks::Task<> InitAsync(SurvivalArenaMiniGameHandler* handler);
    void StartFirstCycle();
    void StartNextCycle();
    tasks::Task<> StartCycle(int cycleIndex);
    tasks::Task<> CycleLoop(tasks::CancellationToken token);
    // Removes the enemies and cancels the running loop.
    tasks::Task<> StopCurrentCycle();

    void OnDestroy() override;

  private:
    // Enemy spawns of the cycle, one kind after another, until a stop after the stops-th.
    tasks::Task<> SpawnTrackingEnemies(int stops);
    tasks::Task<> SpawnPatrollingEnemies(int stops);
    tasks::Task<> SpawnWanderingEnemies(int stops);
    tasks::Task<> RescanGraph();

    engine::Ref<SurvivalArenaMiniGameHandler> _survivalArenaMiniGameHandler;
    std::shared_ptr<SurvivalArenaMiniGame> _currentLevel;
    SurvivalArenaMiniGame::CycleData currenCycleData;
    engine::Ref<EnemyController> _enemyController;
    engine::Ref<ObstacleController> _obstacleController;
    int currentCycleIndex = 0;
    std::optional<tasks::CancellationTokenSource> _cancellationTokenSource;
    // Calls of StopCurrentCycle so far.
    int stopCount = 0;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
