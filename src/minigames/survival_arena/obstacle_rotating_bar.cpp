/*
 * Plays the bar's animation on start and pauses it on stop; with no animation set, both calls do
 * nothing.
 */
#include "minigames/survival_arena/obstacle_rotating_bar.h"

#include "tween/tween_animation.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void ObstacleRotatingBar::StartObstacle() {
    if (rotationAnimation) rotationAnimation->Play();
}

void ObstacleRotatingBar::StopObstacle() {
    if (rotationAnimation) rotationAnimation->Pause();
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
