#pragma once
// A drone that walks to the next of its patrol points, in list or random order, and fires there.

#include <vector>

#include "minigames/survival_arena/enemy_handler_base.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class EnemyHandlerPatrolling : public EnemyHandlerBase {
  public:
    std::vector<engine::Ref<engine::Transform>> targets;
    bool isRandom = false;
    engine::Ref<engine::Transform> currentTarget;  // the point chosen last

    // The patrol points that still exist and are active in the hierarchy, in list order.
    std::vector<engine::Transform*> Targets() const;

    void SetPatrolTargets(const std::vector<engine::Ref<engine::Transform>>& newTargets);
    void SetRandom(bool value);
    // The next point, kept as currentTarget; currentTarget again when there is none.
    engine::Transform* GetNextTarget();
    bool CanFireOnPathEnd();

    tasks::Task<> InitAsync() override;
    tasks::Task<> EnemyLoop(tasks::CancellationToken token) override;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
