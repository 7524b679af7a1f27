#pragma once
// A set of obstacles that rises out of the floor together and sinks back below it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class ObstacleBase;

class ObstacleGroup : public engine::Component {
  public:
    static constexpr float kParkedLocalY = -3;
    static constexpr float kMoveDuration = 0.5f;

    // Collects the obstacles among its children and parks the group at (0, -3, 0).
    void Init();
    // Rises to local Y 0; its obstacles start once it is up.
    void StartObstacles();
    // Its obstacles stop as it starts sinking to local Y -3.
    void StopObstacles();

    const std::vector<engine::Ref<ObstacleBase>>& ObstacleBases() const { return _obstacleBases; }

  private:
    std::vector<engine::Ref<ObstacleBase>> _obstacleBases;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
