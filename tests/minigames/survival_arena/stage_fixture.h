#pragma once
// A small stage for the floor and obstacle tests: a floor of tiles in a row under a platform
// controller, each tile with its fence as first child and a top material at index 1, and
// obstacle groups of walls and rotating bars under an obstacle controller.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/obstacle_group.h"
#include "minigames/survival_arena/obstacle_rotating_bar.h"
#include "minigames/survival_arena/obstacle_wall.h"
#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/platform_controller.h"
#include "support/world_fixture.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace tween {
class TweenAnimation;
}

namespace stagetest {

using Lumoworks::MiniGames::SurvivalArena::ObstacleController;
using Lumoworks::MiniGames::SurvivalArena::ObstacleGroup;
using Lumoworks::MiniGames::SurvivalArena::ObstacleRotatingBar;
using Lumoworks::MiniGames::SurvivalArena::ObstacleWall;
using Lumoworks::MiniGames::SurvivalArena::Platform;
using Lumoworks::MiniGames::SurvivalArena::PlatformController;

inline constexpr float kFenceRestY = 0.75f;
inline const engine::Color kTopColor{0.2f, 0.4f, 0.6f, 1};
inline const engine::Color kBlinkColor{1, 0, 0, 1};

class StageTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;

    // A tile at the z position; the fence (its first child, at local Y kFenceRestY) up or down.
    Platform* Tile(engine::Transform* parent, float z, bool fenceUp = false, bool fence = true,
                   bool top = true);
    // A controller with `count` tiles, the last one's fence up, initialised (no round handler).
    PlatformController* Floor(int count);
    ObstacleGroup* Group(engine::Transform* parent, engine::Vector3 authoredAt = {2, 0, 5});
    // A rotating bar with its authored turn, paused.
    ObstacleRotatingBar* Bar(ObstacleGroup* group);
    ObstacleWall* Wall(ObstacleGroup* group);
    // A controller with `count` groups of one wall each, initialised.
    ObstacleController* Obstacles(int count);

    // Frames until the seconds of game time have passed.
    static void RunSeconds(float seconds);
    static engine::GameObject* FenceOf(Platform* tile);
    static float LocalY(const engine::Component* component);

    // The material the tiles share before Init gives each its own.
    std::shared_ptr<engine::Material> sharedTop;
};

}  // namespace stagetest
