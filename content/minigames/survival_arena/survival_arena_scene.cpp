// The survival arena: a row of floor tiles along +z, each with its fence on its far edge (only the
// last one up), over a fall trigger; three obstacle groups parked under the floor; the patrol
// targets and the path grid over the first tiles; the drones' and the cycles' controllers; the
// player's follow camera, the two end cameras and the HUD.

#include "content/minigames/survival_arena/survival_arena_scene.h"

#include <memory>
#include <string>

#include "content/minigames/survival_arena/survival_arena_hud.h"
#include "content/minigames/survival_arena/survival_arena_templates.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/obstacle_group.h"
#include "minigames/survival_arena/obstacle_rotating_bar.h"
#include "minigames/survival_arena/obstacle_wall.h"
#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/platform_fall_trigger.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "nav/astar_path.h"
#include "physics/collider.h"
#include "tween/tween_animation.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace arena = Lumoworks::MiniGames::SurvivalArena;

// The floor: tile i's centre lies at z = i * kTileDepth, its top at y 0.
constexpr int kTileCount = 10;
constexpr float kTileWidth = 12;
constexpr float kTileDepth = 2.4f;
// Deep enough to hide the parked obstacle groups inside it.
constexpr float kTileThickness = 0.2f - arena::ObstacleGroup::kParkedLocalY;
constexpr float kFloorStart = -kTileDepth / 2;
constexpr float kFloorLength = kTileCount * kTileDepth;
constexpr float kFenceThickness = 0.25f;
// The fall trigger's centre lies this far below the top.
constexpr float kFallDepth = 10;
// The drones spawn around the second tile; the grid's nodes are reached from there.
constexpr float kEnemyControllerZ = kTileDepth;
constexpr float kNodeSize = 0.6f;
// Half the length of the ground ray, above and below the floor's top: a sunk tile is no ground.
// Fences and obstacles reach higher, so the ray starts inside them and sees the tile under them.
constexpr float kGroundRayHalf = 1;
constexpr float kObstacleHeight = 1.2f;

const Color kTileTops[] = {{0.55f, 0.82f, 0.9f, 1}, {0.7f, 0.89f, 0.95f, 1}};
const Color kTileSide{0.3f, 0.36f, 0.5f, 1};
const Color kBlink{0.95f, 0.15f, 0.15f, 1};
const Color kFence{1, 1, 1, 1};
const Color kWall{0.98f, 0.62f, 0.36f, 1};
const Color kBarPost{0.32f, 0.32f, 0.38f, 1};
const Color kBarArm{0.98f, 0.82f, 0.2f, 1};

// Patrol targets and fallback drone targets, all on the first six tiles.
const Vector3 kPatrolTargets[] = {{-4, 0, 0.6f},     {4, 0, 0},     {-2, 0, 4},
                                  {2.5f, 0, 5.5f},   {-4.5f, 0, 8}, {4.5f, 0, 8.5f},
                                  {-1.5f, 0, 11.5f}, {2, 0, 12.5f}};

GameObject* Solid(const char* name, engine::Transform* parent, Vector3 position, Vector3 size,
                  Color color) {
    GameObject* box = world::SolidBox(name, parent, position, size, color);
    box->SetLayer(kArenaFloorLayer);
    return box;
}

// A tile's body: the unit cube stretched to the tile, its top at the tile's origin.
std::shared_ptr<engine::Mesh> TileMesh() {
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::CreateCube();
    mesh->name = "PlatformTile";
    for (Vector3& vertex : mesh->vertices)
        vertex = {vertex.x * kTileWidth, (vertex.y - 0.5f) * kTileThickness, vertex.z * kTileDepth};
    return mesh;
}

void BuildTile(engine::Transform* floor, int index, const std::shared_ptr<engine::Mesh>& mesh) {
    const std::string name = "Platform" + std::to_string(index);
    auto* tile = GameObject::Create(name, floor);
    tile->SetLayer(kArenaFloorLayer);
    tile->transform()->SetLocalPosition({0, 0, index * kTileDepth});

    // The fence stands on the far edge, across the tile; it turns about y as it flips.
    GameObject* fence = Solid("Fence", tile->transform(),
                              {0, kObstacleHeight / 2, (kTileDepth - kFenceThickness) / 2},
                              {kFenceThickness, kObstacleHeight, kTileWidth}, kFence);
    fence->transform()->SetLocalEulerAngles({0, 90, 0});
    fence->SetActive(index == kTileCount - 1);

    tile->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    tile->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
        {world::Colored(name + "Side", kTileSide),
         world::Colored(name + "Top", kTileTops[index % 2])});
    auto* collider = tile->AddComponent<engine::BoxCollider>();
    collider->SetCenter({0, -kTileThickness / 2, 0});
    collider->SetSize({kTileWidth, kTileThickness, kTileDepth});
    tile->AddComponent<arena::Platform>()->blinkColor = kBlink;
}

void BuildFloor(engine::Transform* level) {
    auto* floor = GameObject::Create("Platforms", level);
    floor->AddComponent<arena::PlatformController>();
    const std::shared_ptr<engine::Mesh> mesh = TileMesh();
    for (int i = 0; i < kTileCount; ++i)
        BuildTile(floor->transform(), i, mesh);

    auto* fall = GameObject::Create("PlatformFallTrigger", level);
    fall->transform()->SetPosition({0, -kFallDepth, kFloorStart + kFloorLength / 2});
    auto* trigger = fall->AddComponent<engine::BoxCollider>();
    trigger->SetSize({kTileWidth * 10, 4, kFloorLength * 5});
    trigger->SetIsTrigger(true);
    fall->AddComponent<arena::PlatformFallTrigger>();
}

// A post with an arm turning round it, once every few seconds while its group is up.
void Bar(engine::Transform* group, Vector3 at, float armLength) {
    auto* bar = GameObject::Create("RotatingBar", group);
    bar->transform()->SetLocalPosition(at);
    Solid("Post", bar->transform(), {0, kObstacleHeight / 2, 0}, {0.4f, kObstacleHeight, 0.4f},
          kBarPost);
    // Off the floor, so it sweeps over nothing the grid sees.
    constexpr float kArmBottom = 0.25f;
    Solid("Arm", bar->transform(), {0, (kObstacleHeight + kArmBottom) / 2, 0},
          {armLength, kObstacleHeight - kArmBottom, 0.3f}, kBarArm);
    auto* animation = bar->AddComponent<tween::TweenAnimation>();
    tween::TweenAnimationSettings turn;
    turn.property = tween::TweenProperty::LocalRotation;
    turn.mode = tween::TweenValueMode::By;
    turn.value = {0, 360, 0};
    turn.rotateMode = tween::RotateMode::Beyond360;
    turn.duration = 5;
    turn.ease = tween::Ease::Linear;
    turn.loops = -1;
    turn.autoPlay = false;
    animation->SetSettings(turn);
    bar->AddComponent<arena::ObstacleRotatingBar>()->rotationAnimation = animation;
}

// A wall across x, or along z when turned.
void Wall(engine::Transform* group, Vector3 at, float length, bool alongZ = false) {
    const Vector3 size =
        alongZ ? Vector3{0.4f, kObstacleHeight, length} : Vector3{length, kObstacleHeight, 0.4f};
    Solid("Wall", group, {at.x, kObstacleHeight / 2, at.z}, size, kWall)
        ->AddComponent<arena::ObstacleWall>();
}

engine::Transform* Group(engine::Transform* obstacles, const char* name) {
    auto* group = GameObject::Create(name, obstacles);
    group->AddComponent<arena::ObstacleGroup>();
    return group->transform();
}

void BuildObstacles(engine::Transform* level) {
    auto* obstacles = GameObject::Create("Obstacles", level);
    obstacles->AddComponent<arena::ObstacleController>();

    engine::Transform* bars = Group(obstacles->transform(), "Bars");
    Bar(bars, {-3, 0, 3.6f}, 4.4f);
    Bar(bars, {3, 0, 9.6f}, 4.4f);

    engine::Transform* walls = Group(obstacles->transform(), "Walls");
    Wall(walls, {-3.5f, 0, 2.4f}, 3);
    Wall(walls, {3.5f, 0, 2.4f}, 3);
    Wall(walls, {0, 0, 6}, 3);
    Wall(walls, {-3.5f, 0, 9.6f}, 3);
    Wall(walls, {3.5f, 0, 9.6f}, 3);

    engine::Transform* mixed = Group(obstacles->transform(), "BarAndWalls");
    Bar(mixed, {0, 0, 6}, 5);
    Wall(mixed, {-4, 0, 2.4f}, 3, true);
    Wall(mixed, {4, 0, 10.8f}, 3, true);
}

// The graph over the whole floor, its cells lined up with the tiles' edges. Obstacles are not
// scanned: they come and go within a cycle.
void BuildPathGrid(engine::Transform* level) {
    auto* astar = GameObject::Create("Pathfinder", level)->AddComponent<nav::AstarPath>();
    auto& grid = astar->gridGraph;
    grid.center = {0, 0, kFloorStart + kFloorLength / 2};
    grid.nodeSize = kNodeSize;
    grid.width = static_cast<int>(kTileWidth / kNodeSize + 0.5f);
    grid.depth = static_cast<int>(kFloorLength / kNodeSize + 0.5f);
    grid.collision.groundMask = 1 << kArenaFloorLayer;
    grid.collision.obstacleMask = 0;
    grid.collision.rayHeight = kGroundRayHalf;
}

void BuildControllers(arena::SurvivalArenaMiniGameHandler& handler) {
    auto* enemies = GameObject::Create("Enemies", handler.transform());
    enemies->transform()->SetLocalPosition({0, 0, kEnemyControllerZ});
    enemies->AddComponent<arena::EnemyController>();
    GameObject::Create("Cycles", handler.transform())->AddComponent<arena::CycleController>();

    auto* targets = GameObject::Create("PatrolTargets", handler.transform());
    for (const Vector3& at : kPatrolTargets) {
        auto* target = GameObject::Create("PatrolTarget", targets->transform())->transform();
        target->SetLocalPosition(at);
        handler._patrolTargets.emplace_back(target);
    }
}

vcam::FreeLookCamera* EndCamera(const char* name, engine::Transform* parent) {
    auto* camera = GameObject::Create(name, parent)->AddComponent<vcam::FreeLookCamera>();
    camera->TopRig = {7, 3};
    camera->MiddleRig = {3.5f, 7};
    camera->BottomRig = {1, 5};
    camera->SetEnabled(false);
    return camera;
}

// The follow camera keeps world axes behind the player, looking along +z: screen up is the
// floor's +z, so the steering's camera-relative input and the world agree.
void BuildCameras(arena::SurvivalArenaMiniGameHandler& handler) {
    auto* follow = GameObject::Create("PlayerFollowCamera", handler.transform())
                       ->AddComponent<vcam::VirtualCamera>();
    follow->Binding = vcam::BindingMode::World;
    follow->FollowOffset = {0, 12, -10};
    follow->FollowDamping = 0.4f;
    follow->AimDamping = 0.2f;
    follow->SetEnabled(false);
    handler._playerFollowCamera = follow;
    handler._playerKillCamera = EndCamera("PlayerKillCamera", handler.transform());
    handler._playerWonCamera = EndCamera("PlayerWonCamera", handler.transform());
}

}  // namespace

arena::SurvivalArenaMiniGameHandler* BuildSurvivalArenaLevel() {
    auto* game = GameObject::Create("SurvivalArena");
    game->SetActive(false);
    auto* handler = game->AddComponent<arena::SurvivalArenaMiniGameHandler>();
    BuildFloor(game->transform());
    BuildObstacles(game->transform());
    BuildPathGrid(game->transform());
    BuildControllers(*handler);
    BuildCameras(*handler);
    BuildSurvivalArenaHud(*handler);
    game->SetActive(true);
    return handler;
}

void BuildSurvivalArenaScene(engine::Scene&) {
    BuildSurvivalArenaLevel();
}

}  // namespace content
