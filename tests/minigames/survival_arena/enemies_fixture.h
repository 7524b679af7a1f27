#pragma once
// Drones on a flat graph for the tests, built here: a 20 × 20 grid of 1 m nodes around the
// origin (cells can be walled off), drones (made at once or from a template) carrying a follower at
// 3 m/s, a seeker, a beam trigger of radius 1.2 and a marker and a beam particle effect as
// children, and contestants with a small collider whose Kill is counted.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/player_base.h"
#include "support/world_fixture.h"

namespace engine {
class ParticleSystem;
}
namespace nav {
class AIPath;
class AstarPath;
}  // namespace nav

namespace arenatest {

using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerBase;
using Lumoworks::MiniGames::SurvivalArena::PlayerBase;

inline constexpr float kFrame = 1.0f / 60;
inline constexpr float kBeamRadius = 1.2f;
inline constexpr float kDroneSpeed = 3;
// The graph's cells span -10 … 10 along x and z.
inline constexpr int kGridSide = 20;

// A contestant whose death is only counted.
class CountingPlayer : public PlayerBase {
  public:
    void Kill() override;
    int kills = 0;
};

class EnemyTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;

    // Walls off the cells for which the test holds (x, z of the cell centre); before Scan.
    void SetBlocked(std::function<bool(float x, float z)> blocked) {
        blocked_ = std::move(blocked);
    }
    // Scans the graph (also done at the first drone).
    void Scan();

    // Built as a template is: it wakes once complete.
    template <class T>
    T* MakeDrone(engine::Vector3 position) {
        if (!Scanned()) Scan();
        engine::World::BuildScope build;
        engine::GameObject* drone = engine::GameObject::Create("Drone");
        drone->transform()->SetPosition(position);
        auto* enemy = drone->AddComponent<T>();
        Equip(*enemy);
        return enemy;
    }
    template <class T>
    static engine::TemplateRef DroneTemplate(std::string name) {
        return engine::MakeTemplate(
            std::move(name), [](engine::GameObject& root) { Equip(*root.AddComponent<T>()); });
    }
    // The drone's InitAsync, as its controller runs it.
    static void Init(EnemyHandlerBase& enemy);
    CountingPlayer* MakePlayer(engine::Vector3 position);
    engine::Transform* MakePoint(engine::Vector3 position, std::string name = "Point");

    static void Run(float seconds);
    static bool RunUntil(const std::function<bool()>& condition, float seconds);
    static nav::AIPath* Follower(EnemyHandlerBase& enemy);
    static float Flat(engine::Vector3 a, engine::Vector3 b);

    engine::LogCapture logs;
    nav::AstarPath* astar = nullptr;

  private:
    bool Scanned() const;
    static void Equip(EnemyHandlerBase& enemy);

    std::function<bool(float, float)> blocked_;
};

}  // namespace arenatest
