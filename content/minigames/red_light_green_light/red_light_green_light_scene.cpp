// The red-light-green-light level: a track along +z between two walls, the start, the finish
// line across the track, the doll at the far end with its turrets, the player cameras, and the
// timer, players-left count and doll's bar on the mini-game canvas.

#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"

#include "content/mini_game_hud.h"
#include "content/minigames/red_light_green_light/red_light_green_light_templates.h"
#include "content/ui_builders.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/render/animator.h"
#include "engine/render/mesh.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "minigames/red_light_green_light/dust_particle_handler.h"
#include "minigames/red_light_green_light/finish_platform.h"
#include "minigames/red_light_green_light/player_follower.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/radar_scroll_bar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "minigames/red_light_green_light/runner_labels.h"
#include "minigames/red_light_green_light/toy_turret.h"
#include "minigames/red_light_green_light/weapon_manager.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace rlgl = Lumoworks::MiniGames::RedLightGreenLight;

// The track: runners start around the origin and run toward +z.
constexpr float kTrackStart = -24;  // far enough behind that the cameras see no wall
// Along the track the order is start line -4.5, finish 45, turrets 51, doll 54, end 60. The
// turrets and the focus camera are placed relative to the doll and move with kDollZ.
constexpr float kFinishZ = 45;
constexpr float kDollZ = 54;
constexpr float kTrackEnd = 60;

const Color kSand{0.93f, 0.82f, 0.6f, 1};
const Color kWall{0.86f, 0.45f, 0.55f, 1};
const Color kLine{1, 1, 1, 1};
const Color kDollDress{1, 0.6f, 0.15f, 1};
const Color kDollShirt{1, 0.9f, 0.3f, 1};
const Color kDollHair{0.2f, 0.12f, 0.08f, 1};
const Color kTurret{0.3f, 0.3f, 0.36f, 1};
const Color kRedLight{0.95f, 0.15f, 0.15f, 0.35f};
const Color kGreen{0.22f, 0.8f, 0.42f, 1};
const Color kRed{0.95f, 0.2f, 0.2f, 1};

// Lays everything out from the half width, so the walls, both lines and the finish trigger stay
// matched. The track object stays at the origin, which makes local positions under it world
// positions too.
void BuildTrack(float halfWidth) {
    auto* track = GameObject::Create("Track");
    const float length = kTrackEnd - kTrackStart;
    const float middle = (kTrackEnd + kTrackStart) / 2;
    // One unit thick and centred at -0.5, so its top is at height 0. For a half width of 8 it is
    // 18 wide, which also carries the two side walls.
    world::SolidBox("Ground", track->transform(), {0, -0.5f, middle},
                    {halfWidth * 2 + 2, 1, length}, kSand);
    // Shifted out by half its own thickness: with a half width of 8 the wall is centred at -8.5
    // and its inner face is at -8, leaving the full 16 units free between the walls.
    world::SolidBox("LeftWall", track->transform(), {-halfWidth - 0.5f, 1, middle}, {1, 2, length},
                    kWall);
    world::SolidBox("RightWall", track->transform(), {halfWidth + 0.5f, 1, middle}, {1, 2, length},
                    kWall);
    world::SolidBox("BackWall", track->transform(), {0, 1, kTrackStart - 0.5f},
                    {halfWidth * 2 + 2, 2, 1}, kWall);
    // The strip's underside is level with the ground and its top is 0.02 above it, so the two
    // surfaces don't flicker through each other.
    world::Primitive("StartLine", track->transform(), PrimitiveType::Cube, {0, 0.01f, -4.5f},
                     {halfWidth * 2, 0.02f, 0.3f}, kLine);

    engine::MeshRenderer* finishLine =
        world::Primitive("Finish", track->transform(), PrimitiveType::Cube, {0, 0.01f, kFinishZ},
                         {halfWidth * 2, 0.02f, 0.6f}, kRed);
    // A sibling of the strip rather than its child, so its position and size are given in the
    // track's space and not in that of the flattened strip.
    auto* trigger = GameObject::Create("FinishTrigger", finishLine->transform()->parent());
    // The box covers heights 0 to 3 and z from 45 to 46, so it begins at the middle of the finish
    // line and extends beyond it.
    trigger->transform()->SetLocalPosition({0, 1.5f, kFinishZ + 0.5f});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetSize({halfWidth * 2, 3, 1});
    // A trigger reports contact without blocking, so runners can pass through the line.
    box->SetIsTrigger(true);
    trigger->AddComponent<rlgl::FinishPlatform>();
    trigger->AddComponent<rlgl::DustParticleHandler>()->dustParticle =
        engine::Templates::Find(kDustPuffTemplate);
}

// The doll stands with its back to the runners; its upper body turns to look at them.
rlgl::Radar* BuildDoll(float halfWidth, std::shared_ptr<rlgl::RadarActivationTimeSetting> timing) {
    auto* doll = GameObject::Create("Doll");
    doll->transform()->SetPosition({0, 0, kDollZ});
    world::Primitive("Legs", doll->transform(), PrimitiveType::Cylinder, {0, 1.5f, 0},
                     {1.6f, 1.5f, 1.6f}, kDollDress);
    auto* skin = GameObject::Create("Skin", doll->transform());
    // The pivot for the upper body, at the top of the legs: they are centred at 1.5 and reach 1.5
    // each way. What hangs under it turns with it, while the legs stay still.
    skin->transform()->SetLocalPosition({0, 3, 0});
    world::Primitive("Shirt", skin->transform(), PrimitiveType::Capsule, {0, 1, 0}, {1.8f, 1, 1.2f},
                     kDollShirt);
    world::Primitive("Head", skin->transform(), PrimitiveType::Sphere, {0, 2.6f, 0},
                     {1.6f, 1.6f, 1.6f}, {0.98f, 0.84f, 0.7f, 1});
    world::Primitive("Hair", skin->transform(), PrimitiveType::Sphere, {0, 2.8f, 0.25f},
                     {1.7f, 1.5f, 1.5f}, kDollHair);
    // The eyes are on the side away from the runners until the doll turns.
    world::Primitive("LeftEye", skin->transform(), PrimitiveType::Sphere, {-0.35f, 2.7f, 0.75f},
                     {0.2f, 0.2f, 0.1f}, Color::black());
    world::Primitive("RightEye", skin->transform(), PrimitiveType::Sphere, {0.35f, 2.7f, 0.75f},
                     {0.2f, 0.2f, 0.1f}, Color::black());

    auto* anim = skin->AddComponent<engine::Animator>();
    using engine::AnimatorControllerParameterType;
    anim->SetRuntimeAnimatorController(
        world::Controller("Doll", {{"RedLight", AnimatorControllerParameterType::Bool},
                                   {"GreenLight", AnimatorControllerParameterType::Bool}}));

    auto* radar = doll->AddComponent<rlgl::Radar>();
    // Timing passed in by the caller wins; a null pointer, the default in the scene options, loads
    // the asset instead.
    radar->radarActivationTimeSetting = timing
                                            ? std::move(timing)
                                            : rlgl::RadarActivationTimeSetting::Load(
                                                  "red_light_green_light/RedLightGreenLightTiming");
    radar->skin = skin->transform();
    radar->anim = anim;
    radar->radarGroundDefaultColor = kRedLight;
    // Without a parent, so its coordinates are the world's and the doll's own position doesn't
    // shift it. It covers z from -24 to 45, so 69 long and centred at 10.5, and its underside is
    // at 0.02, just clear of the painted lines.
    engine::MeshRenderer* ground = world::Primitive(
        "RedLightGround", nullptr, PrimitiveType::Cube, {0, 0.03f, (kTrackStart + kFinishZ) / 2},
        {halfWidth * 2, 0.02f, kFinishZ - kTrackStart}, kRedLight);
    // Hidden at the start; the radar holds the renderer and through it can reach the object.
    ground->gameObject()->SetActive(false);
    radar->radarGroundSkin = ground;
    return radar;
}

// Makes one turret for each x, all in a row 3 units in front of the doll. An empty list still
// returns a manager, with no turrets under it.
rlgl::WeaponManager* BuildTurrets(const std::vector<float>& turretXs) {
    auto* turrets = GameObject::Create("Turrets");
    turrets->transform()->SetPosition({0, 0, kDollZ - 3});
    for (float x : turretXs) {
        auto* turret = GameObject::Create("Turret", turrets->transform());
        turret->transform()->SetLocalPosition({x, 0, 0});
        world::Primitive("Pole", turret->transform(), PrimitiveType::Cylinder, {0, 1.5f, 0},
                         {0.3f, 1.5f, 0.3f}, kTurret);
        auto* head = GameObject::Create("Head", turret->transform());
        head->transform()->SetLocalPosition({0, 3.2f, 0});
        // Turned to face back down the track, so the head's local +z is the world's -z. The barrel
        // and muzzle offsets below therefore point toward the runners.
        head->transform()->SetEulerAngles({0, 180, 0});
        // A cylinder stands along y, so it is tipped by 90 degrees to lie along the head's z. It
        // then runs from 0 to 1, and the muzzle at 1.1 sits just past its tip.
        world::Primitive("Barrel", head->transform(), PrimitiveType::Cylinder, {0, 0, 0.5f},
                         {0.35f, 0.5f, 0.35f}, kTurret, {90, 0, 0});
        auto* muzzle = GameObject::Create("Muzzle", head->transform());
        muzzle->transform()->SetLocalPosition({0, 0, 1.1f});

        auto* weapon = turret->AddComponent<rlgl::ToyTurret>();
        weapon->skin = head->transform();
        weapon->shootingTarget = muzzle->transform();
        weapon->bullet = engine::Templates::Find(kRlglBulletTemplate);
        auto* anim = turret->AddComponent<engine::Animator>();
        anim->SetRuntimeAnimatorController(world::Controller(
            "Turret", {{"Shoot", engine::AnimatorControllerParameterType::Bool}}));
        weapon->anim = anim;
    }
    // The manager sits on the turrets' common parent and is given that parent as its target; no
    // list of turrets is passed to it.
    auto* manager = turrets->AddComponent<rlgl::WeaponManager>();
    manager->weaponTarget = turrets->transform();
    manager->bulletColors = {{1, 0.3f, 0.6f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.85f, 0.2f, 1}};
    return manager;
}

// Makes a camera that both follows and looks at one target. It comes back disabled, so it takes no
// part until something enables it.
vcam::VirtualCamera* FollowingCamera(const char* name, engine::Transform* target, Vector3 offset) {
    auto* cam = GameObject::Create(name)->AddComponent<vcam::VirtualCamera>();
    cam->Follow = target;
    cam->LookAt = target;
    cam->FollowOffset = offset;
    cam->SetEnabled(false);
    return cam;
}

// Makes the four cameras the handler holds, all switched off. The idle and moving cameras share
// one follower object and differ in their offsets: the moving one sits 1 lower and 2 further back.
void BuildCameras(rlgl::RedLightGreenLightMiniGameHandler& handler) {
    auto* follower = GameObject::Create("PlayerFollower");
    handler.playerFollower = follower->AddComponent<rlgl::PlayerFollower>();
    handler.playerIdleCamera =
        FollowingCamera("PlayerIdleCamera", follower->transform(), {0, 7, -9});
    handler.playerMovingCamera =
        FollowingCamera("PlayerMovingCamera", follower->transform(), {0, 6, -11});

    auto* focus = GameObject::Create("BabyFocusCamera");
    focus->transform()->SetPosition({0, 8, kDollZ - 16});
    // Aimed after it is placed, since the direction depends on the position: from height 8 at z 38
    // it looks slightly down at height 5 on the doll, 16 units ahead.
    focus->transform()->LookAt(Vector3{0, 5, kDollZ});
    auto* focusCam = focus->AddComponent<vcam::VirtualCamera>();
    // Keeps the rotation just set; this camera is given no target to look at.
    focusCam->Aim = vcam::AimMode::KeepRotation;
    focusCam->SetEnabled(false);
    handler.babyFocusCamera = focusCam;

    // Neither a follow nor a look-at target is set here, unlike on the two player cameras.
    auto* orbit =
        GameObject::Create("GameFailedFreeLookCamera")->AddComponent<vcam::FreeLookCamera>();
    orbit->SetEnabled(false);
    handler.gameFailedFreeLookCamera = orbit;
}

// Builds the bar and its two captions and links them to the component on the bar's background
// image. The captions hang from the canvas, not from the bar, so they have a position of their
// own.
rlgl::RadarScrollBar* BuildScrollBar(engine::Transform* canvas) {
    engine::Image* track =
        ui::CentredImage("RadarScrollBar", canvas, {720, 44}, {0, 0, 0, 0.45f}, {0, 330});
    engine::Image* fill = ui::CentredImage("Fill", track->transform(), {720, 44}, kRed);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Starts empty; the fill amount runs from 0 to 1 across the bar's width.
    fill->SetFillAmount(0);
    auto* bar = track->gameObject()->AddComponent<rlgl::RadarScrollBar>();
    bar->fillImage = fill;
    // Under the player, whom the cameras keep in the middle of the screen: clear of its head and
    // number and of the runners ahead.
    engine::RectTransform* captions = ui::Centred("Captions", canvas, {720, 90}, {0, -300});
    bar->textParent = captions;
    engine::Text* green =
        hud::Label("GreenLightText", captions, "GREEN LIGHT", 64, {720, 90}, {0, 0});
    green->SetColor(kGreen);
    engine::Text* red = hud::Label("RedLightText", captions, "RED LIGHT", 64, {720, 90}, {0, 0});
    red->SetColor(kRed);
    // Both captions occupy the same spot, so just one may be active at a time. The level opens on
    // green.
    red->gameObject()->SetActive(false);
    bar->greenLightText = green->gameObject();
    bar->redLightText = red->gameObject();
    return bar;
}

// Fills fields on the handler and also on the radar, which was built earlier with the doll and has
// no bar until this runs.
void BuildCanvas(rlgl::RedLightGreenLightMiniGameHandler& handler, rlgl::Radar& radar) {
    engine::Transform* canvas = hud::MiniGameCanvas(handler.transform());
    handler.countDownForGame = hud::LevelTimer(canvas);
    // The label and the count meet without overlapping: 420 wide around -90 ends at x 120, where
    // the count, 160 wide around 200, begins.
    handler.playerLeftText =
        hud::Label("PlayersLeftLabel", canvas, "", 48, {420, 70}, {-90, 750});
    handler.playerCountText =
        hud::Label("PlayersLeftCount", canvas, "", 56, {160, 70}, {200, 750});
    handler.color = {1, 0.3f, 0.3f, 1};
    radar.radarScrollBar = BuildScrollBar(canvas);
}

}  // namespace

// Builds the world first, because the handler needs pointers to the radar and the turrets'
// manager. The handler's own object is then filled while inactive and switched on last. The player
// and runner templates, like the bullet and dust ones used on the way, are looked up by name, so
// they must be registered before this is called.
rlgl::RedLightGreenLightMiniGameHandler* BuildRedLightGreenLightLevel(
    const RedLightGreenLightSceneOptions& options) {
    // Runners pass through one another instead of jostling. This is a setting of the physics
    // engine for the whole layer, not of this level's objects.
    engine::Physics::IgnoreLayerCollision(kRunnerLayer, kRunnerLayer);
    BuildTrack(options.trackHalfWidth);
    rlgl::Radar* radar = BuildDoll(options.trackHalfWidth, options.timing);
    rlgl::WeaponManager* turrets = BuildTurrets(options.turretXs);

    auto* start = GameObject::Create("PlayerStartPos");
    // 2.5 units behind the start line at -4.5.
    start->transform()->SetPosition({0, 0, -7});

    auto* game = GameObject::Create("RedLightGreenLight");
    // Kept inactive while its components are added and linked, so they don't come to life with
    // fields still unset. The canvas is built under this object and is inactive with it.
    game->SetActive(false);
    auto* handler = game->AddComponent<rlgl::RedLightGreenLightMiniGameHandler>();
    handler->playerStartPos = start->transform();
    handler->player = engine::Templates::Find(kRlglPlayerTemplate);
    handler->aiCharacter = engine::Templates::Find(kRlglRunnerTemplate);
    handler->distanceBetweenObjects = 2;
    // The last skin is never drawn.
    handler->skins = {engine::Mesh::CreateCapsule(), engine::Mesh::CreateCylinder(),
                      engine::Mesh::CreateCapsule()};
    handler->radar = radar;
    handler->weaponManager = turrets;
    handler->setNumberHolderTextActive = true;
    handler->playerNumberHolder = 456;
    handler->runnerLabels = game->AddComponent<rlgl::RunnerLabels>();
    BuildCameras(*handler);
    BuildCanvas(*handler, *radar);
    // Comes after the last field is set; anything the handler needs as it wakes has to be assigned
    // above this line.
    game->SetActive(true);
    return handler;
}

void BuildRedLightGreenLightScene(engine::Scene&) {
    // Empty braces take the defaults: a half width of 8, four turrets and a null timing, which
    // makes BuildDoll load the timing asset.
    BuildRedLightGreenLightLevel({});
}

}  // namespace content
