#pragma once
// The arena's obstacle groups (its children): one raised per cycle, the others sunk.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "tasks/task.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class ObstacleGroup;

class ObstacleController : public engine::Component {
  public:
    static constexpr int kRandomGroup = -1;
    static constexpr int kNoGroup = -2;
    static constexpr float kNoGroupWait = 1;
    static constexpr float kRaiseWait = 1.5f;

    // Collects the child groups and initialises each.
    void Init();
    // Raises the group at the index (-1 a random one, -2 none; others clamped into the list) and
    // sinks the rest.
    tasks::Task<> StartObstacleGroupIndex(int obstacleIndex);
    void StopAllObstacles();

    const std::vector<engine::Ref<ObstacleGroup>>& ObstacleGroups() const {
        return _obstacleGroups;
    }

  private:
    tasks::Task<> RaiseGroup(int obstacleIndex);

    std::vector<engine::Ref<ObstacleGroup>> _obstacleGroups;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
