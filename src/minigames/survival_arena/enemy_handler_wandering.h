#pragma once
// A drone that walks to a random node reachable from where it stands and fires there.

#include "minigames/survival_arena/enemy_handler_base.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class EnemyHandlerWandering : public EnemyHandlerBase {
  public:
    bool CanFireOnPathEnd();

    tasks::Task<> InitAsync() override;
    tasks::Task<> EnemyLoop(tasks::CancellationToken token) override;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
