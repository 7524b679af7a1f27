/*
 * Builds a complete round in code for each test: templates first, then the services, then the
 * level with its doll, turrets, finish line and cameras. The parts are wired to the round
 * controller and kept as fixture pointers, so a test can alter one before play. SetUp leaves the
 * round idle; a test calls Init with a level and then Start, in that order. Time moves when frames
 * are run, through Run, RunUntil or the world directly. Finished rounds are collected in
 * completions through a subscription made at the end of SetUp.
 */
#include "round_fixture.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/skinned_mesh_renderer.h"
#include "engine/text_mesh.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "flow/game_service.h"
#include "flow/mini_game_canvas_handler.h"
#include "flow/ragdoll_handler.h"
#include "flow/touch_joystick.h"
#include "haptics/haptics.h"
#include "minigames/red_light_green_light/bullet.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "presentation/camera_service.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/menu_service.h"
#include "presentation/panel_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace rlgltest {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Makes a new material on each call, so recolouring one object does not reach another built by a
// separate call.
std::shared_ptr<engine::Material> Colored(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

// The controller is given parameters but no states or clips: tests can read what the code sets,
// and nothing is animated.
std::shared_ptr<const engine::AnimatorController> Controller(
    std::vector<engine::AnimatorControllerParameter> parameters) {
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController{"Test", std::move(parameters)});
}

// Fields other than name and type keep their defaults, so bools, floats and triggers start from
// the engine's initial values.
engine::AnimatorControllerParameter Param(const char* name,
                                          engine::AnimatorControllerParameterType type) {
    engine::AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    return p;
}

// A ragdoll bone: kinematic while alive.
Transform* Bone(const char* name, Transform* parent, Vector3 position, Vector3 size) {
    auto* bone = GameObject::Create(name, parent);
    bone->transform()->SetLocalPosition(position);
    bone->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* body = bone->AddComponent<engine::Rigidbody>();
    // Keeps physics from pulling the bone off the body; a ragdoll has to clear this flag before
    // the bone can fall.
    body->SetIsKinematic(true);
    return bone->transform();
}

// A short effect that stays silent until something plays it. Emission lasts 0.3 s and a particle
// lives 0.3 s, so it is over about 0.6 s after it starts.
engine::ParticleSystem* Burst(const char* name, Transform* parent) {
    auto* particles = GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    particles->main().duration = 0.3f;
    particles->main().loop = false;
    particles->main().startLifetime = 0.3f;
    particles->main().playOnAwake = false;
    return particles;
}

// What every runner has: a capsule controller, an animator, three ragdoll bones ("root.x" the
// hips), a body whose material 1 is the outfit, a number over the head, a warning icon and a
// death burst.
void BuildRunnerBody(GameObject& root, CharacterBase& runner, std::shared_ptr<engine::Mesh> mesh) {
    using Type = engine::AnimatorControllerParameterType;
    // Centre 1 and height 2 put the capsule from y = 0 to y = 2, so the object's origin is at the
    // runner's feet.
    auto* controller = root.AddComponent<engine::CharacterController>();
    controller->SetCenter({0, 1, 0});
    controller->SetRadius(0.4f);
    controller->SetHeight(2);
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller(
        {Param("run", Type::Trigger), Param("stop", Type::Trigger), Param("dance", Type::Trigger),
         Param("characterSpeed", Type::Float), Param("stopPosIndex", Type::Float)}));
    // The positions are local and the bones are chained, so they add up: hips at 0.9, chest at 1.4
    // and head at 1.95 above the feet.
    Transform* hips = Bone("root.x", root.transform(), {0, 0.9f, 0}, {0.6f, 0.5f, 0.35f});
    Transform* chest = Bone("spine", hips, {0, 0.5f, 0}, {0.6f, 0.5f, 0.35f});
    Bone("head", chest, {0, 0.55f, 0}, {0.45f, 0.45f, 0.45f});

    auto* body =
        GameObject::Create("Body", root.transform())->AddComponent<engine::SkinnedMeshRenderer>();
    // Moves this function's own pointer. The template's lambda keeps its copy, so all the runner
    // bodies share one mesh.
    body->SetSharedMesh(std::move(mesh));
    auto skin = Colored("Skin", Color::white());
    skin->SetFloat("_Saturation", 1);
    auto outfit = Colored("Outfit", kTemplateOutfit);
    outfit->SetFloat("_Saturation", 1);
    // The order matters: the skin is material 0 and the outfit material 1, the slot in which tests
    // expect the outfit colour.
    body->SetSharedMaterials({skin, outfit});
    // Called after the bones are built, when their rigidbodies exist.
    root.AddComponent<Lumoworks::MiniGames::RagdollHandler>()->SetRigidbodies();

    auto* holder = GameObject::Create("NumberHolder", root.transform());
    runner.numberHolder =
        GameObject::Create("Number", holder->transform())->AddComponent<engine::TextMesh>();
    auto* warning = GameObject::Create("Warning", root.transform());
    // Hidden in two ways, by zero scale and by being inactive, so showing the icon takes both
    // activating it and scaling it up.
    warning->transform()->SetLocalScale(Vector3::zero());
    warning->SetActive(false);
    runner.warningImage = warning;
    runner.baseMesh = body;
    runner.deadParticle = Burst("DeadParticle", root.transform());
}

// The bullet is a trigger with a kinematic body: it reports what it touches, is not pushed or
// pulled down by physics, and moves when code moves it.
void BuildBullet(GameObject& root) {
    auto* bullet = root.AddComponent<Lumoworks::MiniGames::RedLightGreenLight::Bullet>();
    auto* skin = GameObject::Create("Skin", root.transform())->AddComponent<engine::MeshRenderer>();
    skin->SetSharedMaterial(Colored("Bullet", Color::white()));
    bullet->skin = skin;
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.2f);
    collider->SetIsTrigger(true);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    bullet->collisionParticle = Burst("Hit", root.transform());
}

GameObject* UI(const char* name, Transform* parent) {
    // The object is created with a RectTransform in place of the plain transform, which is what
    // makes the static_cast on the next line valid.
    auto* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({200, 100});
    return go;
}

// The second-chance popup: a 5 s countdown with its buttons.
engine::TemplateRef RevealTemplate() {
    // The popup's texts and buttons are wired inside the builder, so an instance made from the
    // template arrives with its fields set.
    return engine::MakeUITemplate("RevealPopup", [](GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<Lumoworks::PanelSystem::FadePanelExtension>();
        auto* popup = root.AddComponent<Lumoworks::PopupSystem::RevealPopup>();
        auto* backdrop = UI("Background", root.transform());
        popup->background = backdrop->AddComponent<engine::Image>();
        popup->countDownText = UI("Count", root.transform())->AddComponent<engine::Text>();
        popup->noThanksButton = UI("NoThanks", root.transform())->AddComponent<engine::Button>();
        popup->rewardedButton = UI("Revive", root.transform())->AddComponent<engine::Button>();
    });
}

// Serves both the virtual and the free-look cameras. They start disabled, so a test that finds one
// enabled knows the code under test chose it.
template <class Camera>
Camera* MakeCamera(const char* name) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->SetEnabled(false);
    return camera;
}

// Builds a menu of the given type under the canvas and ties it to one game state. The object takes
// its name from the type, which keeps the won and failed menus apart in the hierarchy.
template <class Menu>
Menu* MakeMenu(Transform* canvas, Lumoworks::GameSystem::GameState state) {
    GameObject* go =
        GameObject::CreateWith<engine::RectTransform>(engine::TypeName<Menu>(), canvas);
    go->AddComponent<engine::Canvas>();
    auto* menu = go->AddComponent<Menu>();
    menu->gameState = state;
    menu->multiplierText = UI("Multiplier", go->transform())->AddComponent<engine::Text>();
    return menu;
}

}  // namespace

// Returns a new object on each call, so a test may change its timing without touching another's.
// The start values are the first durations, the end values are the floors, and the ease keeps its
// default.
std::shared_ptr<RadarActivationTimeSetting> Timing() {
    auto setting = std::make_shared<RadarActivationTimeSetting>();
    setting->reductionValueForGreenLight = 1;
    setting->reductionValueForRedLight = 0.5f;
    auto& interval = setting->timeInterval;
    interval.startGreenLightDuration = 5;
    interval.endGreenLightDuration = 2;
    interval.startRedLightDuration = 3;
    interval.endRedLightDuration = 1;
    interval.radarObjectMovementTime = 0.5f;
    interval.angleToAdd = 180;
    return setting;
}

// Gives readable state names for test messages. The switch has no default, so compilers that check
// enum switches can warn when a state is added.
const char* ToString(CharacterState state) {
    switch (state) {
        case CharacterState::Idle:
            return "Idle";
        case CharacterState::Moving:
            return "Moving";
        case CharacterState::Frezee:
            return "Frezee";
        case CharacterState::Dead:
            return "Dead";
        case CharacterState::Success:
            return "Success";
    }
    // Reached when the value matches no enumerator, for example after a bad cast.
    return "?";
}

void RoundTest::SetUp() {
    WorldTest::SetUp();
    // A fixed seed makes the runners' random choices the same on each run, so tests that depend on
    // them can be repeated.
    engine::Random::InitState(7);
    // The record is static and outlives the fixture, so it is emptied here as well as in TearDown.
    haptics::Haptics::ClearRecord();
    using Lumoworks::GameSystem::GameState;

    templateMesh = engine::Mesh::CreateCapsule();
    // A local copy for the lambdas to capture by value: they own a share of the mesh and do not
    // need the fixture pointer.
    auto mesh = templateMesh;
    runnerTemplate = engine::MakeTemplate("Runner", [mesh](GameObject& root) {
        // The runner component is added while the arguments are evaluated, so it exists before the
        // body and collider are built around it.
        BuildRunnerBody(root, *root.AddComponent<AICharacter>(), mesh);
    });
    engine::TemplateRef playerTemplate = engine::MakeTemplate("Player", [mesh](GameObject& root) {
        // The player gets the same body as the computer runners, plus a joystick for input and an
        // indicator object.
        auto* player = root.AddComponent<Player>();
        root.AddComponent<Lumoworks::MiniGames::TouchJoystick>();
        BuildRunnerBody(root, *player, mesh);
        player->indicator = GameObject::Create("Indicator", root.transform());
    });
    engine::TemplateRef bulletTemplate = engine::MakeTemplate("Bullet", BuildBullet);

    // Stays open until SetUp returns. Components are added first and their fields filled in
    // afterwards, so the whole scene is wired before the scope ends. New parts of the scene belong
    // below this line.
    engine::World::BuildScope build;
    game = GameObject::Create("Game")->AddComponent<Lumoworks::GameSystem::GameService>();

    cameras = GameObject::Create("Cameras")->AddComponent<Lumoworks::CameraSystem::CameraService>();
    wonCamera = MakeCamera<vcam::VirtualCamera>("WonCamera");
    // Beyond the doll, which stands at z = 50, so this camera is at the far end of the course.
    wonCamera->transform()->SetPosition({0, 3, 60});
    cameras->gameWonVirtualCamera = wonCamera;

    auto* menuCanvas = GameObject::CreateWith<engine::RectTransform>("MenuCanvas");
    menuCanvas->AddComponent<engine::Canvas>();
    menuCanvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
    menuCanvas->AddComponent<Lumoworks::MenuSystem::MenuService>();
    wonMenu = MakeMenu<Lumoworks::MenuSystem::GameWonMenu>(menuCanvas->transform(), GameState::Won);
    failMenu =
        MakeMenu<Lumoworks::MenuSystem::GameFailMenu>(menuCanvas->transform(), GameState::Failed);

    auto* popupCanvas = GameObject::CreateWith<engine::RectTransform>("PopupCanvas");
    popupCanvas->AddComponent<engine::Canvas>();
    popups = popupCanvas->AddComponent<Lumoworks::PopupSystem::PopupService>();
    // The popup service can open what is listed here. A test that needs another popup has to add
    // its template to this list.
    popups->popupPrefabs = {
        Lumoworks::PanelSystem::PanelTemplate::Of<Lumoworks::PopupSystem::RevealPopup>(
            RevealTemplate())};

    auto* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at y = -0.7, so its top lies at -0.2, a little below the feet
    // of a runner placed at y = 0. It reaches 100 units to each side.
    ground->transform()->SetPosition({0, -0.7f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});

    auto* level = GameObject::Create("RedLightGreenLight");
    handler = level->AddComponent<RedLightGreenLightMiniGameHandler>();
    auto* canvas =
        GameObject::CreateWith<engine::RectTransform>("MiniGameCanvas", level->transform());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<Lumoworks::MiniGames::MiniGameCanvasHandler>();
    handler->playerLeftText = UI("PlayersLeft", canvas->transform())->AddComponent<engine::Text>();
    handler->playerCountText = UI("PlayerCount", canvas->transform())->AddComponent<engine::Text>();
    // Set to a plain value so that tests can recognise it where the controller applies it.
    handler->color = Color::red();

    playerStart = GameObject::Create("PlayerStart")->transform();
    // The transform is kept in playerStart, so a test can move the starting point before Init.
    playerStart->SetPosition(kPlayerStart);
    handler->playerStartPos = playerStart;
    handler->player = playerTemplate;
    handler->aiCharacter = runnerTemplate;
    handler->playerFollower = GameObject::Create("Follower")->AddComponent<PlayerFollower>();
    timer = GameObject::Create("Timer")->AddComponent<CountDownForGame>();
    handler->countDownForGame = timer;

    auto* doll = GameObject::Create("Doll");
    // At z = 50, five units behind the row of turrets.
    doll->transform()->SetPosition({0, 0, kTurretZ + 5});
    radar = doll->AddComponent<Radar>();
    // A test that wants another timing, or none, replaces this before Init.
    radar->radarActivationTimeSetting = Timing();
    // A child of the doll, so the turn can be measured on its local rotation, which starts at
    // identity.
    radar->skin = GameObject::Create("DollSkin", doll->transform())->transform();
    radar->anim = doll->AddComponent<engine::Animator>();
    radar->anim->SetRuntimeAnimatorController(
        Controller({Param("RedLight", engine::AnimatorControllerParameterType::Bool),
                    Param("GreenLight", engine::AnimatorControllerParameterType::Bool)}));
    auto* overlay = GameObject::Create("DollGround", doll->transform());
    radar->radarGroundSkin = overlay->AddComponent<engine::MeshRenderer>();
    radar->radarGroundSkin->SetSharedMaterial(Colored("DollGround", Color::white()));
    radar->radarGroundDefaultColor = {1, 0, 0, 0.5f};
    // Hidden at first, so seeing it active means that the doll's cycle has shown it.
    overlay->SetActive(false);
    bar = UI("RadarBar", canvas->transform())->AddComponent<RadarScrollBar>();
    auto* fill = UI("Fill", bar->transform())->AddComponent<engine::Image>();
    // The fill amount has a visible effect for a Filled image. It starts at 0, the value the bar
    // shows before the first green period.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillAmount(0);
    bar->fillImage = fill;
    // Both captions hang under this transform, so one rotation flips them together.
    bar->textParent = UI("Caption", bar->transform())->transform();
    bar->greenLightText = UI("Green", bar->textParent.get());
    bar->redLightText = UI("Red", bar->textParent.get());
    // Green is left active and red is switched off, so exactly one caption shows before the first
    // cycle.
    bar->redLightText->SetActive(false);
    radar->radarScrollBar = bar;
    handler->radar = radar;

    weapons = GameObject::Create("Weapons")->AddComponent<WeaponManager>();
    weapons->bulletColors = {Color::yellow(), Color::blue()};
    auto* mounts = GameObject::Create("Turrets");
    // The turrets are placed relative to this object, which sets their height of 2 and their
    // distance of 45.
    mounts->transform()->SetPosition({0, 2, kTurretZ});
    weapons->weaponTarget = mounts->transform();
    // Turrets are stored from left to right: turrets[0] stands at x = -4, turrets[1] at 0 and
    // turrets[2] at 4.
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        auto* go = GameObject::Create("Turret", mounts->transform());
        go->transform()->SetLocalPosition({x, 0, 0});
        auto* turret = go->AddComponent<ToyTurret>();
        turret->skin = GameObject::Create("Barrel", go->transform())->transform();
        // The muzzle is a child of the barrel, so it follows when the barrel turns to aim.
        turret->shootingTarget = GameObject::Create("Muzzle", turret->skin.get())->transform();
        turret->bullet = bulletTemplate;
        turret->anim = go->AddComponent<engine::Animator>();
        turret->anim->SetRuntimeAnimatorController(
            Controller({Param("Shoot", engine::AnimatorControllerParameterType::Bool)}));
        turrets.push_back(turret);
    }
    handler->weaponManager = weapons;

    auto* line = GameObject::Create("Finish");
    // The line is 1 deep and centred at z = 40, so it begins at 39.5. A player starting at z = -10
    // has about 49.5 units to run and finishes five units short of the turrets.
    line->transform()->SetPosition({0, 1, 40});
    auto* trigger = line->AddComponent<engine::BoxCollider>();
    trigger->SetSize({40, 4, 1});
    // A trigger lets runners pass through and still reports them; a solid box would stop them at
    // the line.
    trigger->SetIsTrigger(true);
    finish = line->AddComponent<FinishPlatform>();

    dollCamera = MakeCamera<vcam::VirtualCamera>("DollCamera");
    idleCamera = MakeCamera<vcam::VirtualCamera>("IdleCamera");
    movingCamera = MakeCamera<vcam::VirtualCamera>("MovingCamera");
    deathCamera = MakeCamera<vcam::FreeLookCamera>("DeathCamera");
    handler->babyFocusCamera = dollCamera;
    handler->playerIdleCamera = idleCamera;
    handler->playerMovingCamera = movingCamera;
    handler->gameFailedFreeLookCamera = deathCamera;

    // Subscribed before Init, so no completion is missed. The level number is ignored and the
    // failed flag is appended, so a test can check both the outcome and that it was raised once.
    // The lambda holds the fixture pointer, so the fixture must outlive the events.
    handler->OnLevelComplete().Subscribe(
        [this](int, bool isFail) { completions.push_back(isFail); });
}

void RoundTest::TearDown() {
    WorldTest::TearDown();
    // After the base teardown, so haptics recorded while the world is being taken down are cleared
    // too.
    haptics::Haptics::ClearRecord();
}

// Fills the level object directly, without going through the asset loader, so these tests do not
// depend on asset reading. The outfit colours are left unset.
std::shared_ptr<RedLightGreenLightMiniGame> RoundTest::MakeLevel(int aiCount, engine::Vector3 area,
                                                                 float countDown) {
    auto level = std::make_shared<RedLightGreenLightMiniGame>();
    level->id = "rlgl";
    level->aiCount = aiCount;
    level->spawnArea = area;
    level->countDown = countDown;
    // A target of 100 is far above the runner counts used in small rounds, so one entry is enough
    // for all of them. Its stop chance is 70 and its move chance 50.
    level->aICharacterDefs = {AICharacterDef{Tuning(70, 50), 100}};
    return level;
}

// Sets four of the tuning values; the stop time keeps the class default, and a test that needs
// another can set it on the returned object.
std::shared_ptr<AICharacterSettings> RoundTest::Tuning(float stopChance, float moveChance,
                                                       float minSpeed, float maxSpeed) {
    auto settings = std::make_shared<AICharacterSettings>();
    settings->stopChance = stopChance;
    settings->moveChance = moveChance;
    settings->minSpeed = minSpeed;
    settings->maxSpeed = maxSpeed;
    return settings;
}

void RoundTest::Init(std::shared_ptr<RedLightGreenLightMiniGame> level) {
    handler->Init(std::move(level));
}

void RoundTest::Start() {
    // Play begins through the game state alone, as it would from the game's own flow. Init must
    // have run before, since the runners are laid out there.
    game->SetCurrentGameState(Lumoworks::GameSystem::GameState::Playing);
}

AICharacter* RoundTest::Runner(engine::Vector3 at) {
    // The runner is placed at the position without rotation, facing along +z like the race.
    GameObject* go = engine::Instantiate(runnerTemplate, at, engine::Quaternion::identity());
    auto* runner = go->GetComponent<AICharacter>();
    runner->Init(handler);
    return runner;
}

std::vector<AICharacter*> RoundTest::ComputerRunners() const {
    std::vector<AICharacter*> out;
    // The controller's list also holds the player, which the cast filters out. The result is a
    // snapshot in list order, so call this again after runners have been removed.
    for (const auto& runner : handler->CharacterBases())
        if (auto* ai = dynamic_cast<AICharacter*>(runner.get())) out.push_back(ai);
    return out;
}

Lumoworks::PopupSystem::RevealPopup* RoundTest::Popup() const {
    return popups->Get<Lumoworks::PopupSystem::RevealPopup>();
}

bool RoundTest::Contains(const CharacterBase* runner) const {
    // Compares addresses and does not look into the runner passed in.
    for (const auto& r : handler->CharacterBases())
        if (r.get() == runner) return true;
    return false;
}

void RoundTest::Run(float seconds) {
    // Rounds to the nearest frame, because dividing by a float 1/60 can land just under a whole
    // number and a plain cast would lose a frame. A wait of 0.01 s gives 0.6 and runs one frame;
    // 0.005 s gives 0.3 and runs none.
    engine::World::RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool RoundTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The limit is counted in frames, 600 for 10 s, so the wait also ends when the time scale is 0
    // and game time stands still.
    return engine::World::RunUntil(condition, static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace rlgltest
