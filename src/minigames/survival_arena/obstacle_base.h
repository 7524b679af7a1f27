#pragma once
// Something that rises with its obstacle group and may move while the group is up.

#include "engine/core/component.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class ObstacleBase : public engine::Component {
  public:
    virtual void StartObstacle() = 0;
    virtual void StopObstacle() = 0;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
