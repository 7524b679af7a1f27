#pragma once
// The survival-arena round: places the human and the computer players on free nodes of the
// path graph, plays the cycles, and ends the round once: lost when the human dies, won when the
// last cycle completes or the living computer players drop to the level's threshold.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "flow/base_scene_level_handler.h"
#include "minigames/survival_arena/ai_behaviour.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "tasks/task.h"

namespace engine {
class Transform;
}

namespace character {
class TouchZone;
}

namespace nav {
class GraphNode;
}

namespace touch {
struct Finger;
}

namespace vcam {
class FreeLookCamera;
class VirtualCamera;
}  // namespace vcam

namespace Lumoworks::TutorialSystem {
class EightSlideHandTutorial;
}

namespace Lumoworks::MiniGames::SurvivalArena {

class CountDownUIHandler;
class CycleController;
class EnemyController;
class ObstacleController;
class PlatformController;
class PlayerAI;
class PlayerBase;
class PlayerHuman;
class UIController;

class SurvivalArenaMiniGameHandler
    : public LevelSystem::MiniGame::BaseSceneLevelHandler<SurvivalArenaMiniGame> {
  public:
    // Game seconds waited after the initialisation, before the countdown and before the end
    // cameras.
    static constexpr float kSettleDelay = 0.1f;
    // How far above its node the human is placed, and the range of the computer players' drop.
    static constexpr float kHumanSpawnHeight = 0.5f;
    static constexpr float kAISpawnHeightMin = 0.25f;
    static constexpr float kAISpawnHeightMax = 1.0f;
    // The horizontal input that keeps the end camera orbiting.
    static constexpr float kEndCameraOrbitInput = 0.1f;
    static constexpr const char* kRootBoneName = "root.x";

    // Editor-set.
    engine::Ref<character::TouchZone> _uiVirtualTouchZone;
    std::vector<engine::Ref<engine::Transform>> _patrolTargets;
    engine::Ref<CountDownUIHandler> _countDownUIHandler;
    engine::Ref<UIController> _uiController;
    engine::Ref<vcam::VirtualCamera> _playerFollowCamera;
    engine::Ref<vcam::FreeLookCamera> _playerKillCamera;
    engine::Ref<vcam::FreeLookCamera> _playerWonCamera;

    PlayerHuman* GetPlayerHuman() const { return _playerHuman.get(); }
    // Every computer player spawned, the dead ones included.
    const std::vector<engine::Ref<PlayerAI>>& PlayerAis() const { return _playerAis; }
    EnemyController* GetEnemyController() const { return _enemyController.get(); }
    CycleController* GetCycleController() const { return _cycleController.get(); }
    PlatformController* GetPlatformController() const { return _platformController.get(); }
    ObstacleController* GetObstacleController() const { return _obstacleController.get(); }
    const std::vector<nav::GraphNode*>& ReachableNodes() const { return reachableNodes; }
    const std::vector<engine::Ref<engine::Transform>>& PatrolTargets() const {
        return _patrolTargets;
    }
    CountDownUIHandler* GetCountDownUIHandler() const { return _countDownUIHandler.get(); }
    UIController* GetUIController() const { return _uiController.get(); }
    bool IsInitialized() const { return isInitialized; }
    // Set when the end sequence begins; the computer players stop deciding.
    bool IsGameFinished() const { return isGameFinished; }

    void Init(std::shared_ptr<SurvivalArenaMiniGame> level) override;

    // A random reachable node under no enemy; null when there is none.
    tasks::Task<nav::GraphNode*> GetRandomFreeNode();
    // The reachable nodes under no enemy, in the order of the reachable nodes.
    tasks::Task<std::vector<nav::GraphNode*>> GetNotOccupiedNodes();
    // Refreshes the nodes reachable from the one nearest the enemy controller.
    tasks::Task<> FindReachableNodes();
    // Null when there are no computer players.
    PlayerAI* GetRandomPlayerAI() const;
    // Null when there are no patrol targets.
    engine::Transform* GetRandomPatrolTarget() const;
    // count draws, repeats possible; empty without targets or for a count below 1.
    std::vector<engine::Ref<engine::Transform>> GetRandomPatrolTargets(int count) const;
    // The living computer players times the level's factor, rounded up.
    int GetPlayerAICountModified() const;
    void OnPlayerAIKilled(PlayerBase* player);
    void ShowHandTutorial();
    void HideHandTutorial();

    void OnDestroy() override;

  protected:
    void LevelStarted() override;

  private:
    tasks::Task<> InitLevelAsync();
    tasks::Task<> SpawnAndInitPlayerHuman();
    tasks::Task<> SpawnAndInitPlayerAIs();
    tasks::Task<PlayerAI*> SpawnPlayerAI(const engine::TemplateRef& templ, AIBehaviour aiBehaviour);
    // Where a player goes when no free node is left: the reachable node nearest the enemy
    // controller, else the enemy controller's position (logged).
    engine::Vector3 FallbackSpawnPosition(const char* who) const;
    engine::Vector3 EnemyControllerPosition() const;
    void SetPlayerHumanCameraTargets();
    tasks::Task<> LevelStartedAsync();
    void OnPlayerHumanKilled(PlayerBase* player);
    void OnCycleCompleted(int currentCycleIndex);
    void OnFingerUpdate(const touch::Finger& finger);
    // Starts the end sequence unless it has begun; false when it had.
    bool FinishRound(bool isFail);
    tasks::Task<> CompleteLevelAsync(bool isFail);
    void EnableEndCamera(bool isFail);
    int LivingPlayerAICount() const;
    int DeadPlayerAICount() const;
    void SetPlayersLeftText(int playersLeft);

    engine::Ref<PlayerHuman> _playerHuman;
    std::vector<engine::Ref<PlayerAI>> _playerAis;
    engine::Ref<EnemyController> _enemyController;
    engine::Ref<CycleController> _cycleController;
    engine::Ref<PlatformController> _platformController;
    engine::Ref<ObstacleController> _obstacleController;
    std::vector<nav::GraphNode*> reachableNodes;
    bool isInitialized = false;
    bool isGameFinished = false;
    engine::Ref<TutorialSystem::EightSlideHandTutorial> eightSlideHandTutorial;
    bool isHandTutorialVisible = false;

    engine::EventToken humanKilledToken = 0;
    std::vector<std::pair<engine::Ref<PlayerAI>, engine::EventToken>> aiKilledTokens;
    engine::EventToken touchZoneToken = 0;
    engine::EventToken cycleCompletedToken = 0;
    engine::EventToken fingerUpdateToken = 0;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
