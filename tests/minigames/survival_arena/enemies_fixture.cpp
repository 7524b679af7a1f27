/*
 * Builds the world the drone tests run in and drives its clock. SetUp creates a pathfinder without
 * scanning it, so a test can first wall off cells; Scan then reads them, at the latest when
 * MakeDrone builds the first drone. Equip gives each drone its parts while it is still being
 * built, and Init afterwards runs its own start. Run and RunUntil turn seconds into whole frames.
 */
#include "enemies_fixture.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/player_state.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/seeker.h"
#include "physics/collider.h"

namespace arenatest {

using engine::GameObject;
using engine::Vector3;
using engine::World;

// The Dead state matters as much as the count: the beam spares the dead, so one beam adds one
// kill.
void CountingPlayer::Kill() {
    ++kills;
    playerState = Lumoworks::MiniGames::SurvivalArena::PlayerState::Dead;
}

void EnemyTest::SetUp() {
    WorldTest::SetUp();
    World::BuildScope build;
    astar = GameObject::Create("Pathfinder")->AddComponent<nav::AstarPath>();
    astar->scanOnStartup = false;
    auto& graph = astar->gridGraph;
    graph.width = kGridSide;
    graph.depth = kGridSide;
    graph.center = Vector3::zero();
    // The walls are looked up during the scan, not now, so SetBlocked still counts after SetUp.
    // Without a rule every cell is walkable.
    graph.sampler = [this](Vector3 p) {
        return nav::NodeSample{!blocked_ || !blocked_(p.x, p.z), 0.0f};
    };
}

void EnemyTest::Scan() {
    astar->Scan();
}

bool EnemyTest::Scanned() const {
    return astar->gridGraph.scanned();
}

void EnemyTest::Equip(EnemyHandlerBase& enemy) {
    GameObject* drone = enemy.gameObject();
    drone->AddComponent<nav::Seeker>();
    drone->AddComponent<nav::AIPath>()->maxSpeed = kDroneSpeed;
    auto* beam = drone->AddComponent<engine::SphereCollider>();
    beam->SetRadius(kBeamRadius);
    beam->SetIsTrigger(true);
    for (const char* name : {"Marker", "Beam"}) {
        GameObject* child = GameObject::Create(name, enemy.transform());
        auto* effect = child->AddComponent<engine::ParticleSystem>();
        // With this off, an effect emits only once the drone starts it, which is what the tests
        // check.
        effect->main().playOnAwake = false;
        (std::string(name) == "Marker" ? enemy.targetParticle : enemy.beamParticle) = effect;
    }
}

void EnemyTest::Init(EnemyHandlerBase& enemy) {
    auto init = enemy.InitAsync();
    ASSERT_TRUE(init.IsCompleted());
}

CountingPlayer* EnemyTest::MakePlayer(Vector3 position) {
    GameObject* body = GameObject::Create("Contestant");
    body->transform()->SetPosition(position);
    body->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    return body->AddComponent<CountingPlayer>();
}

engine::Transform* EnemyTest::MakePoint(Vector3 position, std::string name) {
    GameObject* point = GameObject::Create(std::move(name));
    point->transform()->SetPosition(position);
    return point->transform();
}

void EnemyTest::Run(float seconds) {
    // Rounding keeps float error from costing a frame: 0.95 seconds are 57 frames.
    World::RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EnemyTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    return World::RunUntil(condition, static_cast<int>(std::lround(seconds / kFrame)));
}

nav::AIPath* EnemyTest::Follower(EnemyHandlerBase& enemy) {
    return enemy.GetComponent<nav::AIPath>();
}

float EnemyTest::Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace arenatest
