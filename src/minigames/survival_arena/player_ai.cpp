/*
 * Steers a computer contestant frame by frame. Update() passes control to HandleAIBehavior(),
 * which picks a new destination when MustMove() asks for one and then copies the path follower's
 * desired velocity into the character input, so the follower plans and the third-person controller
 * walks. The trigger callbacks feed in through isInTouchWithObstacle, which makes MustMove() drop
 * a path that is still running. InitAsync() leaves the contestant halted with its input off, so
 * SetMovement(true) and EnableInput() must both follow before it walks.
 */
#include "minigames/survival_arena/player_ai.h"

#include <vector>

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/obstacle_base.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/seeker.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::MiniGames::SurvivalArena {

namespace {

// Looks up through the parents, so a collider on a child part of an obstacle counts as well.
bool IsObstacle(engine::Collider* collider) {
    return collider && collider->gameObject()->GetComponentInParent<ObstacleBase>(true);
}

}  // namespace

// Looked up on first use and kept; while the component is absent each call searches again and
// returns null, which callers have to check.
nav::Seeker* PlayerAI::seeker() {
    if (!_seeker) _seeker = GetComponent<nav::Seeker>();
    return _seeker.get();
}

nav::AIPath* PlayerAI::aiPath() {
    if (!_aiPath) _aiPath = GetComponent<nav::AIPath>();
    return _aiPath.get();
}

engine::CharacterController* PlayerAI::characterController() {
    if (!_characterController) _characterController = GetComponent<engine::CharacterController>();
    return _characterController.get();
}

// The base call reaches DisableInput() of this class through the virtual call, so the input and
// the controller are both off before movement is stopped. The follower's speed is recorded here,
// ahead of later SetMaxSpeed() calls.
tasks::Task<> PlayerAI::InitAsync(SurvivalArenaMiniGameHandler* handler) {
    co_await PlayerBase::InitAsync(handler);
    if (nav::AIPath* follower = aiPath()) initialMaxSpeed = follower->maxSpeed;
    SetMovement(false);
}

void PlayerAI::EnableInput() {
    if (character::CharacterInput* input = GetInput()) input->SetEnabled(true);
    if (character::ThirdPersonController* controller = GetThirdPersonController())
        controller->SetEnabled(true);
}

void PlayerAI::DisableInput() {
    if (character::CharacterInput* input = GetInput()) input->SetEnabled(false);
    if (character::ThirdPersonController* controller = GetThirdPersonController())
        controller->SetEnabled(false);
}

void PlayerAI::SetMovement(bool canMove) {
    if (nav::AIPath* follower = aiPath()) follower->canMove = canMove;
    // The input is zeroed in both directions. On a stop this clears the last velocity, which would
    // otherwise stay in the input once Update() no longer overwrites it.
    if (character::CharacterInput* input = GetInput()) input->MoveInput({0, 0});
}

void PlayerAI::SetMaxSpeed(float maxSpeed) {
    if (nav::AIPath* follower = aiPath()) follower->maxSpeed = maxSpeed;
}

void PlayerAI::SetAIBehaviour(AIBehaviour aiBehaviour) {
    _aiBehaviour = aiBehaviour;
}

// A pending search answers false even while an obstacle is touched, so a destination isn't
// replaced every frame before its path has arrived.
bool PlayerAI::MustMove() {
    nav::AIPath* follower = aiPath();
    if (!follower) return false;
    bool needsPath = follower->reachedEndOfPath() || !follower->hasPath() || isInTouchWithObstacle;
    return needsPath && !follower->pathPending();
}

void PlayerAI::Update() {
    SurvivalArenaMiniGameHandler* handler = Handler();
    if (!handler || handler->IsGameFinished() || IsDead()) return;
    HandleAIBehavior();
}

void PlayerAI::HandleAIBehavior() {
    if (MustMove()) {
        // Only Dummy is told apart here; Regular and Expert both wander. A Dummy without an enemy
        // to walk to wanders too, and currentTarget is then null.
        if (_aiBehaviour == AIBehaviour::Dummy) {
            EnemyController* enemies = Handler() ? Handler()->GetEnemyController() : nullptr;
            EnemyHandlerBase* enemy = enemies ? enemies->GetRandomEnemy() : nullptr;
            currentTarget = enemy ? enemy->transform() : nullptr;
            if (currentTarget)
                UpdateAIDestination(currentTarget->position());
            else
                SetRandomDestination();
        } else {
            SetRandomDestination();
        }
    }
    nav::AIPath* follower = aiPath();
    character::CharacterInput* input = GetInput();
    if (follower && input) {
        // Runs every frame, not just on a new destination. The ground plane is x and z, so a
        // velocity of (1, 0, 2) becomes the input (1, 2).
        engine::Vector3 velocity = follower->desiredVelocity();
        input->MoveInput({velocity.x, velocity.z});
    }
}

void PlayerAI::SetRandomDestination() {
    nav::AstarPath* pathfinder = nav::AstarPath::active();
    if (!pathfinder) return;
    engine::Vector3 position = transform()->position();
    nav::NNInfo nearest = pathfinder->GetNearest(position);
    if (!nearest.node) return;
    std::vector<nav::GraphNode*> candidates;
    for (nav::GraphNode* node : pathfinder->gridGraph.GetReachableNodes(nearest.node))
        if (engine::Vector3::Distance(node->position(), position) > kMinDestinationDistance)
            candidates.push_back(node);
    if (candidates.empty()) return;
    // The upper bound is exclusive: the last candidate is only drawn when it is the only one.
    int index = engine::Random::Range(0, static_cast<int>(candidates.size()) - 1);
    UpdateAIDestination(candidates[index]->position());
}

// Sets the destination without calling SearchPath(), unlike SetDestination(), and doesn't wait for
// a path.
void PlayerAI::UpdateAIDestination(engine::Vector3 position) {
    if (nav::AIPath* follower = aiPath()) follower->destination = position;
}

// Not a coroutine itself: the destination is set and the search asked for before the call returns,
// and the returned task covers just the wait. Without a follower or a target nothing changes and
// an empty task comes back.
tasks::Task<> PlayerAI::SetDestination(engine::Transform* target, tasks::CancellationToken token) {
    nav::AIPath* follower = aiPath();
    if (!follower || !target) return tasks::Task<>();
    follower->destination = target->position();
    follower->SearchPath();
    return tasks::BindTo(*this, AwaitSearch(token));
}

tasks::Task<> PlayerAI::SetPath(std::shared_ptr<nav::Path> path, tasks::CancellationToken token) {
    nav::AIPath* follower = aiPath();
    if (!follower) return tasks::Task<>();
    follower->SetPath(path);
    follower->SearchPath();
    return tasks::BindTo(*this, AwaitSearch(token));
}

tasks::Task<> PlayerAI::AwaitSearch(tasks::CancellationToken token) {
    co_await tasks::NextFrame(token);
    // Held by a Ref copied into the condition, so the wait also ends when the follower is gone.
    engine::Ref<nav::AIPath> follower = aiPath();
    co_await tasks::WaitWhile([follower] { return follower && follower->pathPending(); }, token);
}

// Set on each stay call, not on entry: when the exit from one obstacle clears the flag, a second
// one still touched sets it again.
void PlayerAI::OnTriggerStay(engine::Collider* other) {
    if (IsObstacle(other)) isInTouchWithObstacle = true;
}

void PlayerAI::OnTriggerExit(engine::Collider* other) {
    if (IsObstacle(other)) isInTouchWithObstacle = false;
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
