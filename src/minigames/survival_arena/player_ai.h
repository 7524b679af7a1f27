#pragma once
// A computer contestant: picks destinations on the path graph and walks there through its
// third-person controller, steered by the path follower's desired velocity. A Dummy walks into
// the enemies; the others wander to random nodes and leave obstacles they touch.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/survival_arena/ai_behaviour.h"
#include "minigames/survival_arena/player_base.h"
#include "tasks/cancellation.h"

namespace engine {
class CharacterController;
class Collider;
}  // namespace engine

namespace nav {
class AIPath;
class Path;
class Seeker;
}  // namespace nav

namespace Lumoworks::MiniGames::SurvivalArena {

class PlayerAI : public PlayerBase {
  public:
    // Nodes this close to the player are no destination.
    static constexpr float kMinDestinationDistance = 1.0f;

    float initialMaxSpeed = 0;
    engine::Ref<engine::Transform> currentTarget;
    bool isInTouchWithObstacle = false;

    nav::Seeker* seeker();
    nav::AIPath* aiPath();
    engine::CharacterController* characterController();
    AIBehaviour aiBehaviour() const { return _aiBehaviour; }

    tasks::Task<> InitAsync(SurvivalArenaMiniGameHandler* handler) override;
    // The input and the controller together.
    void EnableInput() override;
    void DisableInput() override;
    virtual void SetMovement(bool canMove);
    virtual void SetMaxSpeed(float maxSpeed);
    virtual void SetAIBehaviour(AIBehaviour aiBehaviour);
    // One frame's decision.
    virtual void HandleAIBehavior();
    virtual tasks::Task<> SetDestination(engine::Transform* target, tasks::CancellationToken token);
    virtual tasks::Task<> SetPath(std::shared_ptr<nav::Path> path, tasks::CancellationToken token);

    // The path is done, missing or blocked by an obstacle, and no search is pending.
    bool MustMove();
    // A node reachable from here, farther than kMinDestinationDistance; none leaves the
    // destination as it is.
    void SetRandomDestination();
    void UpdateAIDestination(engine::Vector3 position);

    void Update() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    // One frame, then until the follower's search is done.
    tasks::Task<> AwaitSearch(tasks::CancellationToken token);

    engine::Ref<nav::Seeker> _seeker;
    engine::Ref<nav::AIPath> _aiPath;
    engine::Ref<engine::CharacterController> _characterController;
    AIBehaviour _aiBehaviour = AIBehaviour::Regular;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
