#pragma once
// A wall: it only rises and sinks with its group.

#include "minigames/survival_arena/obstacle_base.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class ObstacleWall : public ObstacleBase {
  public:
    void StartObstacle() override {}
    void StopObstacle() override {}
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
