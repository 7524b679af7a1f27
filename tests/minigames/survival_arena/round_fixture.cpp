/*
 * Builds a small arena level in code and plays whole rounds in it. SetUp creates the services,
 * camera and menus, loads the level as a scene and collects each round result in completions. A
 * test describes its round with MakeLevel and QuietCycle, adds enemy templates or floor tiles
 * where it needs them, and only then calls Init and Start, or InitAndStart. From there Run and
 * RunUntil move the world on, with times in seconds turned into whole frames.
 */
#include "round_fixture.h"

#include <cmath>

#include "character/character_input.h"
#include "character/touch_zone.h"
#include "content/tutorial_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "flow/game_service.h"
#include "flow/mini_game_canvas_handler.h"
#include "haptics/haptics.h"
#include "minigames/round_menus.h"
#include "minigames/survival_arena/count_down_ui_handler.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_patrolling.h"
#include "minigames/survival_arena/enemy_handler_tracking.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/player_state.h"
#include "minigames/survival_arena/players_left_ui_handler.h"
#include "minigames/survival_arena/ragdoll_handler.h"
#include "minigames/survival_arena/ui_controller.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/seeker.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "presentation/camera_service.h"
#include "presentation/eight_slide_hand_tutorial.h"
#include "presentation/panel_service.h"
#include "presentation/tutorial_service.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace arenatest {

namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

constexpr const char* kLevelScene = "content/scenes/ArenaRoundTest.scene";
// Nodes along each side, 100 in all; the cycle tests compare the logged number of free nodes with
// this total.
constexpr int kGridSide = 10;

engine::Image* UIImage(const char* name, engine::Transform* parent) {
    return GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<engine::Image>();
}

// One pip with an image for each of its three states. Tests tell the state from which image object
// is active.
void BuildPip(GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* pip = root.AddComponent<arena::CycleUIHandler>();
    pip->completeImage = UIImage("Complete", root.transform());
    pip->currentImage = UIImage("Current", root.transform());
    pip->emptyImage = UIImage("Empty", root.transform());
}

// The ragdoll, the camera root and the input both kinds share.
void BuildContestant(GameObject& root) {
    root.AddComponent<character::CharacterInput>();
    // Looks the player up by its base class, so the human or computer player component must be on
    // the root before this function is called.
    auto* player = root.GetComponent<arena::PlayerBase>();
    player->cameraRoot = GameObject::Create("CameraRoot", root.transform())->transform();
    auto* ragdoll = GameObject::Create("Ragdoll", root.transform());
    auto* handler = ragdoll->AddComponent<arena::RagdollHandler>();
    auto* bone = GameObject::Create("root.x", ragdoll->transform());
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    // A single kinematic bone makes up the whole ragdoll.
    handler->rigidbodies = {body};
}

void BuildHuman(GameObject& root) {
    root.AddComponent<arena::PlayerHuman>();
    BuildContestant(root);
}

void BuildAI(GameObject& root) {
    // The seeker and follower are on the object before the player component, which can therefore
    // find them from the start.
    root.AddComponent<nav::Seeker>();
    root.AddComponent<nav::AIPath>()->maxSpeed = 1;
    root.AddComponent<arena::PlayerAI>();
    BuildContestant(root);
}

// Kind is one of the enemy handlers and must have the targetParticle and beamParticle fields
// filled in below.
template <class Kind>
void BuildDrone(GameObject& root) {
    root.AddComponent<nav::Seeker>();
    root.AddComponent<nav::AIPath>()->maxSpeed = 3;
    auto* beam = root.AddComponent<engine::SphereCollider>();
    beam->SetRadius(1.2f);
    // As a trigger the sphere reports overlaps without blocking anyone.
    beam->SetIsTrigger(true);
    auto* enemy = root.AddComponent<Kind>();
    for (const char* name : {"Marker", "Beam"}) {
        GameObject* child = GameObject::Create(name, root.transform());
        auto* effect = child->AddComponent<engine::ParticleSystem>();
        // Keeps the effect still until something plays it.
        effect->main().playOnAwake = false;
        (std::string(name) == "Marker" ? enemy->targetParticle : enemy->beamParticle) = effect;
    }
}

// Runs when the scene is loaded, so each test gets its own level. Parts are joined by filling the
// handler's fields directly.
void BuildLevel(engine::Scene& /*scene*/) {
    auto* pathfinder = GameObject::Create("Pathfinder")->AddComponent<nav::AstarPath>();
    auto& graph = pathfinder->gridGraph;
    graph.width = kGridSide;
    graph.depth = kGridSide;
    // The grid is centred on the origin, unlike the one from PlayersTest::MakeGraph, whose first
    // node lies there.
    graph.center = Vector3::zero();
    graph.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };

    auto* root = GameObject::Create("Arena");
    auto* handler = root->AddComponent<SurvivalArenaMiniGameHandler>();
    auto* enemies = GameObject::Create("Enemies", root->transform());
    enemies->transform()->SetPosition({2.2f, 0, 2.2f});
    enemies->AddComponent<arena::EnemyController>();
    GameObject::Create("Cycles", root->transform())->AddComponent<arena::CycleController>();
    GameObject::Create("Platforms", root->transform())->AddComponent<arena::PlatformController>();
    GameObject::Create("Obstacles", root->transform())->AddComponent<arena::ObstacleController>();
    // Three points on a diagonal: (-3, 0, -3), the origin and (3, 0, 3). Tests that need none
    // clear the list before Init.
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        auto* target = GameObject::Create("PatrolTarget", root->transform())->transform();
        target->SetPosition({x, 0, x});
        handler->_patrolTargets.emplace_back(target);
    }

    auto* canvas = GameObject::CreateWith<RectTransform>("MiniGameCanvas", root->transform());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<Lumoworks::MiniGames::MiniGameCanvasHandler>();
    auto* zone = UIImage("TouchZone", canvas->transform());
    handler->_uiVirtualTouchZone = zone->gameObject()->AddComponent<character::TouchZone>();
    auto* hud = GameObject::CreateWith<RectTransform>("HUD", canvas->transform());
    auto* ui = hud->AddComponent<arena::UIController>();
    ui->cycleUIHandlersParent = GameObject::CreateWith<RectTransform>("Pips", hud->transform())
                                    ->GetComponent<RectTransform>();
    // The UI gets a template and a parent rather than finished pips, as their number depends on
    // the level's cycles.
    ui->cycleUIHandlerPrefab = engine::MakeTemplate("ArenaTestPip", BuildPip);
    auto* playersLeft = GameObject::CreateWith<RectTransform>("PlayersLeft", hud->transform());
    ui->playersLeftUIHandler =
        playersLeft->AddComponent<Lumoworks::MiniGames::SnatchHelmet::PlayersLeftUIHandler>();
    // PlayersLeftText finds this text by searching the counter's children.
    GameObject::CreateWith<RectTransform>("Text", playersLeft->transform())
        ->AddComponent<engine::Text>();
    handler->_uiController = ui;
    auto* countDown = GameObject::CreateWith<RectTransform>("CountDown", canvas->transform());
    auto* counter = countDown->AddComponent<arena::CountDownUIHandler>();
    // The images go into the list in counting order, 3 first.
    for (const char* name : {"3", "2", "1"})
        counter->countDownImages.emplace_back(
            UIImage(name, countDown->transform())->GetComponent<RectTransform>());
    handler->_countDownUIHandler = counter;

    auto* follow = GameObject::Create("FollowCamera", root->transform());
    handler->_playerFollowCamera = follow->AddComponent<vcam::VirtualCamera>();
    // All three round cameras start switched off.
    handler->_playerFollowCamera->SetEnabled(false);
    // Goes over the addresses of the two fields, so both end cameras are built alike and each is
    // stored in its own field.
    for (auto* end : {&handler->_playerKillCamera, &handler->_playerWonCamera}) {
        auto* camera = GameObject::Create("EndCamera", root->transform())
                           ->AddComponent<vcam::FreeLookCamera>();
        camera->SetEnabled(false);
        *end = camera;
    }
}

}  // namespace

// The order matters: the tutorial template is registered before it is looked up, and the services
// and camera exist before the level is loaded.
void RoundTest::SetUp() {
    WorldTest::SetUp();
    // A fixed seed gives each test the same run of random numbers, whichever tests ran before it.
    engine::Random::InitState(7);
    // The record is static and would otherwise carry over from an earlier test.
    haptics::Haptics::ClearRecord();
    content::RegisterTutorialTemplates();
    {
        engine::World::BuildScope build;
        game = GameObject::Create("Game")->AddComponent<Lumoworks::GameSystem::GameService>();
        GameObject::Create("Cameras")->AddComponent<Lumoworks::CameraSystem::CameraService>();
        auto* main = GameObject::Create("MainCamera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();

        const testsupport::RoundMenus menus = testsupport::BuildRoundMenus();
        wonMenu = menus.wonMenu;
        failMenu = menus.failMenu;
        menus.menuCanvas->AddComponent<Lumoworks::TutorialSystem::TutorialService>()
            ->handTutorialPrefabs = {Lumoworks::PanelSystem::PanelTemplate::Of<
            Lumoworks::TutorialSystem::EightSlideHandTutorial>(
            engine::Templates::Find(content::kEightSlideTutorialTemplate))};
    }
    engine::SceneManager::Register(kLevelScene, BuildLevel);
    engine::SceneManager::LoadScene(kLevelScene);
    // Searched for straight after the load, with no frame in between, so the level must be
    // complete when LoadScene returns.
    handler = engine::FindObjectOfType<SurvivalArenaMiniGameHandler>();
    astar = engine::FindObjectOfType<nav::AstarPath>();
    // Keeps just the failure flag: true for a round lost, false for one won. The list's length
    // tells how often a result was reported.
    handler->OnLevelComplete().Subscribe(
        [this](int, bool isFail) { completions.push_back(isFail); });
}

// Describes a round with one human and the given numbers of computer players. Enemy templates are
// left out, so a level whose cycles have enemies also needs AddEnemyTemplates.
std::shared_ptr<SurvivalArenaMiniGame> RoundTest::MakeLevel(int dummy, int regular, int expert,
                                                            std::vector<CycleData> cycles) {
    auto level = std::make_shared<SurvivalArenaMiniGame>();
    level->id = "arena";
    level->playerHumanPrefab = engine::MakeTemplate("ArenaTestHuman", BuildHuman);
    level->playerAIPrefab = engine::MakeTemplate("ArenaTestAI", BuildAI);
    level->dummyAICount = dummy;
    level->regularAICount = regular;
    level->expertAICount = expert;
    level->cycleDatas = std::move(cycles);
    return level;
}

// A cycle with no enemies and no floor change, leaving little but its timing. Tests switch on the
// one feature they look at; fields not set here keep their CycleData defaults.
CycleData RoundTest::QuietCycle(float duration) {
    CycleData cycle;
    cycle.duration = duration;
    cycle.platformChange = 0;
    cycle.obstacleIndex = -2;
    cycle.trackingEnemyCount = 0;
    cycle.patrollingEnemyCount = 0;
    cycle.wanderingEnemyCount = 0;
    return cycle;
}

// Changes the level in place and is called before Init, because the first cycle's enemies are
// already spawned during initialisation.
void RoundTest::AddEnemyTemplates(SurvivalArenaMiniGame& level) {
    level.trackingEnemyPrefab =
        engine::MakeTemplate("ArenaTestTracking", BuildDrone<arena::EnemyHandlerTracking>);
    level.patrollingEnemyPrefab =
        engine::MakeTemplate("ArenaTestPatrolling", BuildDrone<arena::EnemyHandlerPatrolling>);
    level.wanderingEnemyPrefab =
        engine::MakeTemplate("ArenaTestWandering", BuildDrone<arena::EnemyHandlerWandering>);
}

// Needs the loaded level, since it hangs the tiles on the level's PlatformController, and has to
// run before Init.
void RoundTest::AddTiles(int count) {
    engine::World::BuildScope build;
    auto* floor = engine::FindObjectOfType<arena::PlatformController>();
    for (int i = 0; i < count; ++i) {
        auto* tile = GameObject::Create("Tile", floor->transform());
        // Tiles lie 1 apart along z, so three of them sit at 0, 1 and 2.
        tile->transform()->SetLocalPosition({0, 0, static_cast<float>(i)});
        auto* fence = GameObject::Create("Fence", tile->transform());
        // Just the last tile shows its fence: with three tiles, the one at index 2.
        fence->SetActive(i == count - 1);
        tile->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
            {std::make_shared<engine::Material>("Side"),
             std::make_shared<engine::Material>("Top")});
        tile->AddComponent<arena::Platform>()->blinkColor = engine::Color::red();
    }
}

// Initialisation is spread over several frames, so the world is stepped until the handler reports
// it done, for at most 5 s of game time.
void RoundTest::Init(std::shared_ptr<SurvivalArenaMiniGame> level) {
    handler->Init(std::move(level));
    ASSERT_TRUE(RunUntil([this] { return handler->IsInitialized(); }, 5));
}

// Only switches the game state and returns at once; the round reacts as frames run. InitAndStart
// does the waiting.
void RoundTest::Start() {
    game->SetCurrentGameState(Lumoworks::GameSystem::GameState::Playing);
}

void RoundTest::InitAndStart(std::shared_ptr<SurvivalArenaMiniGame> level) {
    Init(std::move(level));
    Start();
    auto* cycles = handler->GetCycleController();
    // Cycling is allowed only some time after the start, so timed tests can take this return as
    // the beginning of the first cycle, give or take a frame.
    ASSERT_TRUE(RunUntil([cycles] { return cycles->CanCycle; }, 5));
}

// Reports a death directly, without going through Kill. The state is set first, so that listeners
// already see the player as dead.
void RoundTest::Die(arena::PlayerBase& player) {
    player.playerState = arena::PlayerState::Dead;
    player.OnKilled.Invoke(&player);
}

// The true argument includes inactive objects, so the text can be read while the counter is
// hidden. Without a text component the result is empty.
std::string RoundTest::PlayersLeftText() const {
    auto* text =
        handler->GetUIController()->PlayersLeftUIHandler()->GetComponentInChildren<engine::Text>(
            true);
    return text ? text->text() : "";
}

// Looks at the counter's own flag, whatever the state of its parents.
bool RoundTest::PlayersLeftShown() const {
    return handler->GetUIController()->PlayersLeftUIHandler()->gameObject()->activeSelf();
}

// Rounds to the nearest frame, so a quotient just under a whole number loses none: 1.2 s gives 72
// frames. Less than half a frame gives zero.
void RoundTest::Run(float seconds) {
    engine::World::RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

// Returns whether the condition came true within the limit, so callers assert on the result. A
// limit of 3 s allows 180 frames.
bool RoundTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    return engine::World::RunUntil(condition, static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace arenatest
