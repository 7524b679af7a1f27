#pragma once
// A computer rider: chases its target with the path follower, which moves its body, and draws a
// new target whenever it has none.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "minigames/bump/character_base.h"

namespace nav {
class AIPath;
}

namespace Lumoworks::MiniGames::Bump {

class AIEnemy : public CharacterBase {
  public:
    // Seconds a fallen rider stays before its object goes.
    static constexpr float kDestroyDelay = 2;

    engine::Ref<nav::AIPath> aiPath;  // editor-set
    bool initControl = false;

    void Init(BumpMiniGameHandler* handler, const CharacterSettings& settings,
              engine::Color setBallColor) override;
    void StartMove() override;
    void MoveAndRotate(engine::Vector3 dragDelta) override;
    void Stop() override;
    void Dead() override;
    void Success() override;
    void Respawn() override;

    void Update() override;
    void OnDisable() override;

  private:
    // The chase: a target drawn when there is none, else the follower led to it.
    void ChaseStep();
    // Also runs the chase step each time the follower starts a search.
    void RunStepOnSearches(bool run);
    static void SetRandomAnimatorSpeed(engine::Animator* animator);

    engine::EventToken searchToken = 0;
};

}  // namespace Lumoworks::MiniGames::Bump
