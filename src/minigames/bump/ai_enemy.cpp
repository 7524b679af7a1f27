/*
 * Steers a computer rider with its path follower and keeps the ball spinning to match. Each chase
 * step either draws a target from the round's list or passes the target's position to the
 * follower; it runs from Update and from the follower's search event. Nothing happens until
 * StartMove sets initControl. Dead and Success both drop the search subscription, and the state
 * they set makes any later step return at once.
 */
#include "minigames/bump/ai_enemy.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_settings.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "physics/rigidbody.h"

namespace Lumoworks::MiniGames::Bump {

void AIEnemy::SetRandomAnimatorSpeed(engine::Animator* animator) {
    if (animator) animator->SetSpeed(engine::Random::Range(1.0f, 1.3f));
}

void AIEnemy::Init(BumpMiniGameHandler* handler, const CharacterSettings& settings,
                   engine::Color setBallColor) {
    TakeSettings(handler, settings, setBallColor);
    if (engine::Rigidbody* body = rb()) body->SetIsKinematic(false);
    SetRandomAnimatorSpeed(anim.get());
    if (!aiPath) return;
    RunStepOnSearches(true);
    aiPath->maxSpeed = settings.maxMoveSpeed;
    aiPath->rotationSpeed = settings.rotateSpeed;
}

void AIEnemy::StartMove() {
    if (engine::Rigidbody* body = rb()) body->SetIsKinematic(false);
    initControl = true;
}

void AIEnemy::Update() {
    ChaseStep();
}

void AIEnemy::ChaseStep() {
    if (!initControl || !nav::AstarPath::active() || IsOver()) return;
    if (!targetCharacter) {
        // A random pick can be this rider itself, which SetFollowTarget turns into no target, so
        // the next step draws again. With one rider left no other pick is possible, hence the size
        // test.
        if (bumpMiniGameHandler && bumpMiniGameHandler->allCharacter.size() > 1)
            SetFollowTarget(bumpMiniGameHandler->GetRandomSelectCharacter());
    } else {
        if (aiPath) aiPath->destination = targetCharacter->transform()->position();
        MoveAndRotate(engine::Vector3::forward());
    }
    // Normalizing leaves a length of 1 while moving and 0 at rest: a velocity of (3, 0, 4) gives
    // 1, not 5. The push in OnCollisionEnter is multiplied by this.
    currentSpeed = aiPath ? aiPath->velocity().normalized().magnitude() : 0;
}

void AIEnemy::RunStepOnSearches(bool run) {
    // The old subscription goes first, so calling this twice with true still leaves a single one.
    if (searchToken && aiPath) aiPath->onSearchPath.Unsubscribe(searchToken);
    searchToken = 0;
    if (run && aiPath)
        searchToken = aiPath->onSearchPath.Subscribe(lifetime(), [this] { ChaseStep(); });
}

void AIEnemy::MoveAndRotate(engine::Vector3 dragDelta) {
    RollBall(dragDelta);
}

void AIEnemy::Stop() {
    if (!aiPath) return;
    RunStepOnSearches(false);
    aiPath->SetEnabled(false);
}

void AIEnemy::OnDisable() {
    Stop();
}

void AIEnemy::Dead() {
    // A second call would schedule the destruction again.
    if (characterState == CharacterState::Dead) return;
    if (aiPath) {
        aiPath->canMove = false;
        aiPath->canSearch = false;
    }
    RunStepOnSearches(false);
    engine::Destroy(gameObject(), kDestroyDelay);
    characterState = CharacterState::Dead;
}

void AIEnemy::Success() {
    // Keeps a fallen rider from celebrating while its object waits to be destroyed.
    if (IsOver()) return;
    SetRandomAnimatorSpeed(anim.get());
    Stop();
    TurnToCamera();
    SetAnimatorTrigger("Win");
    characterState = CharacterState::Success;
}

void AIEnemy::Respawn() {}

}  // namespace Lumoworks::MiniGames::Bump
