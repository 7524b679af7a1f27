// The bump level: a round platform (an inner disc the riders spawn on and an outer ring) over a
// fall-out trigger, a path grid over it, a fence of posts round the rim for before and after the
// round, the intro camera and the player camera on its rig, and the riders-left counter and the
// timer on the mini-game canvas.

#include "content/minigames/bump/bump_scene.h"

#include <cmath>
#include <memory>

#include "content/mini_game_hud.h"
#include "content/minigames/bump/bump_templates.h"
#include "content/minigames/bump/player_camera_hand_over.h"
#include "content/palette.h"
#include "content/ui_builders.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/render/mesh.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_counter.h"
#include "minigames/bump/character_joystick_controller.h"
#include "minigames/bump/dead_collider.h"
#include "minigames/bump/spawn_ground.h"
#include "nav/astar_path.h"
#include "physics/collider.h"
#include "physics/parent_constraint.h"
#include "vcam/virtual_camera.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace bump = Lumoworks::MiniGames::Bump;

// The platform, centred on the origin: a ball centred at height 0 rests on its top.
constexpr float kTop = -kBumpBallRadius;
constexpr float kInnerRadius = 7;
constexpr float kRadius = 10;
constexpr int kSegments = 48;
// The fall-out trigger lies this far below the top.
constexpr float kFallDepth = 8;
constexpr int kFencePosts = 28;

const Color kInnerGround{0.45f, 0.78f, 0.9f, 1};
const Color kOuterGround{0.98f, 0.62f, 0.36f, 1};
const Color kPlatformSide{0.32f, 0.36f, 0.52f, 1};
const Color kFence{1, 1, 1, 1};
const Color kCounterRing{0, 0, 0, 0.45f};
// The computer riders' balls, one drawn for each; the player's ball stands apart from them all.
const Color kRiderBallColors[] = {{0.9f, 0.2f, 0.25f, 1}, {0.98f, 0.82f, 0.15f, 1},
                                  {0.3f, 0.75f, 0.3f, 1},  {0.2f, 0.4f, 0.95f, 1},
                                  {0.6f, 0.3f, 0.85f, 1},  {0.95f, 0.4f, 0.7f, 1},
                                  {0.1f, 0.6f, 0.6f, 1},   {0.55f, 0.35f, 0.2f, 1}};
const Color kPlayerBallColor{1, 1, 1, 1};

Vector3 OnCircle(float radius, int segment) {
    const float angle = 2 * engine::Mathf::PI * static_cast<float>(segment) / kSegments;
    return {radius * std::sin(angle), kTop, radius * std::cos(angle)};
}

// A flat ring between the radii at the platform's top, facing up; a disc when the inner radius
// is 0. In world coordinates: its object takes no transform.
std::shared_ptr<engine::Mesh> GroundMesh(const char* name, float innerRadius, float outerRadius) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    for (int i = 0; i < kSegments; ++i) {
        mesh->vertices.push_back(OnCircle(innerRadius, i));
        mesh->vertices.push_back(OnCircle(outerRadius, i));
    }
    for (int i = 0; i < kSegments; ++i) {
        const int inner = 2 * i, outer = inner + 1;
        const int nextInner = 2 * ((i + 1) % kSegments), nextOuter = nextInner + 1;
        // Clockwise seen from above.
        mesh->triangles.insert(mesh->triangles.end(), {inner, outer, nextOuter});
        if (innerRadius > 0)
            mesh->triangles.insert(mesh->triangles.end(), {inner, nextOuter, nextInner});
    }
    return mesh;
}

engine::MeshCollider* Ground(const char* name, engine::Transform* parent, float innerRadius,
                             float outerRadius, Color color) {
    auto* go = GameObject::Create(name, parent);
    go->SetLayer(kBumpGroundLayer);
    std::shared_ptr<engine::Mesh> mesh = GroundMesh(name, innerRadius, outerRadius);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        world::Colored(std::string(name) + "Material", color));
    auto* collider = go->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(mesh);
    return collider;
}

void BuildPlatform(bump::BumpMiniGameHandler& handler) {
    auto* platform = GameObject::Create("Platform");
    engine::MeshCollider* inner =
        Ground("InnerGround", platform->transform(), 0, kInnerRadius, kInnerGround);
    Ground("OuterGround", platform->transform(), kInnerRadius, kRadius, kOuterGround);
    // The platform's body under its top, only drawn.
    constexpr float kThickness = 1;
    world::Primitive("Side", platform->transform(), PrimitiveType::Cylinder,
                     {0, kTop - 0.02f - kThickness / 2, 0},
                     {kRadius * 2 - 0.04f, kThickness / 2, kRadius * 2 - 0.04f}, kPlatformSide);

    auto* spawns = platform->AddComponent<bump::SpawnGround>();
    spawns->groundMeshColliders = {inner};
    handler.spawnGround = spawns;

    auto* fallOut = GameObject::Create("DeadCollider");
    fallOut->transform()->SetPosition({0, kTop - kFallDepth, 0});
    auto* trigger = fallOut->AddComponent<engine::BoxCollider>();
    trigger->SetSize({kRadius * 8, 4, kRadius * 8});
    trigger->SetIsTrigger(true);
    handler.deadCollider = fallOut->AddComponent<bump::DeadCollider>();

    auto* fence = GameObject::Create("Fence");
    for (int i = 0; i < kFencePosts; ++i) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / kFencePosts;
        const Vector3 at{(kRadius - 0.2f) * std::sin(angle), kTop + 0.6f,
                         (kRadius - 0.2f) * std::cos(angle)};
        world::SolidBox("Post", fence->transform(), at, {0.25f, 1.2f, 0.25f}, kFence);
    }
    handler.fenceGO = fence;
}

// The computer riders' paths: a 0.5 m grid over the whole platform, scanned on the ground.
void BuildPathGrid() {
    auto* astar = GameObject::Create("Pathfinder")->AddComponent<nav::AstarPath>();
    auto& grid = astar->gridGraph;
    grid.center = {0, kTop, 0};
    grid.nodeSize = 0.5f;
    grid.width = static_cast<int>(kRadius * 2 / grid.nodeSize);
    grid.depth = grid.width;
    grid.collision.groundMask = 1 << kBumpGroundLayer;
    grid.collision.obstacleMask = 0;
}

void BuildCameras(bump::BumpMiniGameHandler& handler) {
    // Over the whole platform until play starts.
    auto* intro = GameObject::Create("FirstCamera");
    intro->transform()->SetPosition({0, 15, -18});
    intro->transform()->LookAt(Vector3{0, -1, 0});
    auto* introCamera = intro->AddComponent<vcam::VirtualCamera>();
    introCamera->Aim = vcam::AimMode::KeepRotation;
    introCamera->Priority = 12;
    handler.firstCamera = intro;

    // The rig follows the player; the camera takes only its position and looks ahead, along +z.
    auto* rig = GameObject::Create("CameraFollower");
    handler.cameraFollowerParent = rig->AddComponent<engine::ParentConstraint>();
    auto* player = GameObject::Create("PlayerCamera")->AddComponent<vcam::VirtualCamera>();
    player->Priority = 11;
    player->Follow = rig->transform();
    player->LookAt = rig->transform();
    player->Binding = vcam::BindingMode::World;
    player->FollowOffset = {0, 14, -10};
    player->FollowDamping = 0.4f;
    player->AimDamping = 0.2f;
    rig->AddComponent<PlayerCameraHandOver>()->playerCamera = player;
}

// The riders left inside a ring that fills as they come down to the target.
bump::CharacterCounter* BuildCounter(engine::Transform* canvas) {
    const engine::SpriteRef ring = engine::Resources::LoadSprite("CounterRing");
    engine::Image* back = ui::CentredImage("CharacterCounter", canvas, {230, 230}, kCounterRing,
                                           {0, 690});
    back->SetSprite(ring);
    engine::Image* fill = ui::CentredImage("Fill", back->transform(), {230, 230}, kGoGreen);
    fill->SetSprite(ring);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetFillAmount(0);
    engine::Image* face = ui::CentredImage("Face", back->transform(), {180, 180}, kCard);
    face->SetSprite(ring);

    auto* counter = back->gameObject()->AddComponent<bump::CharacterCounter>();
    counter->fillImage = fill;
    counter->totalCountText =
        hud::Label("TotalCount", face->transform(), "", 84, {170, 100}, {0, 18});
    engine::Text* target =
        hud::Label("TargetCount", face->transform(), "", 44, {170, 56}, {0, -50});
    target->SetColor(kMutedInk);
    counter->targetCountText = target;
    return counter;
}

void BuildCanvas(bump::BumpMiniGameHandler& handler) {
    engine::Transform* canvas = hud::MiniGameCanvas(handler.transform());
    handler.countDownForGame = hud::LevelTimer(canvas);
    handler.characterCounter = BuildCounter(canvas);
}

}  // namespace

bump::BumpMiniGameHandler* BuildBumpLevel() {
    auto* start = GameObject::Create("PlayerTransformTarget");
    start->transform()->SetPosition({0, 0, 0});

    auto* game = GameObject::Create("Bump");
    game->SetActive(false);
    auto* handler = game->AddComponent<bump::BumpMiniGameHandler>();
    handler->playerTransformTarget = start->transform();
    handler->characterJoystickController = game->AddComponent<bump::CharacterJoystickController>();
    handler->ballColorsList.assign(std::begin(kRiderBallColors), std::end(kRiderBallColors));
    handler->playerColor = kPlayerBallColor;
    BuildPlatform(*handler);
    BuildPathGrid();
    BuildCameras(*handler);
    BuildCanvas(*handler);
    game->SetActive(true);
    return handler;
}

void BuildBumpScene(engine::Scene&) {
    BuildBumpLevel();
}

}  // namespace content
