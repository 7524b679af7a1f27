/*
 * Moves a whole set of obstacles by tweening the local Y of their common parent, and switches the
 * obstacles on at the top of the rise and off as the sink begins. Init collects the obstacles that
 * both callbacks go through.
 */
#include "minigames/survival_arena/obstacle_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "minigames/survival_arena/obstacle_base.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void ObstacleGroup::Init() {
    _obstacleBases.clear();
    for (ObstacleBase* obstacle : GetComponentsInChildren<ObstacleBase>(true))
        _obstacleBases.emplace_back(obstacle);
    // X and Z are set to 0 here and stay so, as the later moves touch only Y.
    transform()->SetLocalPosition({0, kParkedLocalY, 0});
}

void ObstacleGroup::StartObstacles() {
    engine::Transform* group = transform();
    // Both moves use the group's transform as their id, so a new one ends the other first;
    // otherwise two tweens would write the same Y.
    tween::Tweens::Kill(*group);
    // The callback runs later, when the component may be gone, so it holds a Ref and checks it.
    engine::Ref<ObstacleGroup> self(this);
    tween::DOLocalMoveY(group, 0, kMoveDuration)
        .SetEase(tween::Ease::OutBack)
        .SetId(*group)
        .SetTarget(*this)
        .OnComplete([self] {
            if (!self) return;
            for (const auto& obstacle : self->_obstacleBases)
                if (obstacle) obstacle->StartObstacle();
        });
}

void ObstacleGroup::StopObstacles() {
    engine::Transform* group = transform();
    tween::Tweens::Kill(*group);
    engine::Ref<ObstacleGroup> self(this);
    tween::DOLocalMoveY(group, kParkedLocalY, kMoveDuration)
        .SetEase(tween::Ease::OutBack)
        .SetId(*group)
        .SetTarget(*this)
        .OnStart([self] {
            if (!self) return;
            for (const auto& obstacle : self->_obstacleBases)
                if (obstacle) obstacle->StopObstacle();
        });
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
