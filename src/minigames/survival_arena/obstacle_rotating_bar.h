#pragma once
// A bar turning by its authored tween animation while its group is up.

#include "engine/core/object.h"
#include "minigames/survival_arena/obstacle_base.h"

namespace tween {
class TweenAnimation;
}

namespace Lumoworks::MiniGames::SurvivalArena {

class ObstacleRotatingBar : public ObstacleBase {
  public:
    engine::Ref<tween::TweenAnimation> rotationAnimation;  // editor-set

    void StartObstacle() override;
    void StopObstacle() override;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
