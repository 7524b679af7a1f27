/*
 * Builds one complete level per test through the game's own content functions, then hands the
 * tests direct pointers into it. SetUp registers the templates, creates the services and the level
 * inside a build scope, and afterwards collects the parts from the round controller. A test then
 * makes a level, passes it to Init and calls Start; nothing in SetUp starts play. Run and RunUntil
 * turn seconds into whole frames, and each completion the controller raises is appended to
 * completions for the test to read.
 */
#include "round_fixture.h"

#include <cmath>

#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/minigames/red_light_green_light/red_light_green_light_templates.h"
#include "content/tutorial_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/ui_canvas.h"
#include "flow/game_service.h"
#include "haptics/haptics.h"
#include "minigames/round_menus.h"
#include "presentation/camera_service.h"
#include "presentation/panel_service.h"
#include "presentation/reveal_popup.h"
#include "presentation/text_tutorial.h"
#include "presentation/tutorial_service.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace rlgltest {

namespace {

using engine::GameObject;

// The body mesh and outfit colour of what the template builds, looked at without waking it.
struct TemplateBody {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color outfit;
};

// Needs a template with a skinned mesh somewhere below its root and at least two materials on it,
// since neither lookup is checked. The search passes true to take in inactive objects, as the copy
// is not woken. Mesh and colour are taken out before the copy is destroyed; the shared pointer
// keeps the mesh alive after that.
TemplateBody BodyOf(const engine::TemplateRef& templ) {
    GameObject* go = engine::Instantiate(templ, nullptr, false);
    auto* body = go->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    TemplateBody out{body->sharedMesh(), body->sharedMaterials()[1]->color()};
    engine::Destroy(go);
    return out;
}

}  // namespace

// Worked through, the greens last 5, 4, 3 and then 2 s for good, and the reds 3, 2.5, 2, 1.5 and
// then 1 s for good, so green reaches its floor one cycle before red.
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
    // Reached just for a value outside the listed states. With no default case in the switch,
    // compilers can warn when a new state is left out.
    return "?";
}

void RoundTest::SetUp() {
    WorldTest::SetUp();
    // A fixed seed makes random choices repeat from run to run, so a failing test can be replayed.
    engine::Random::InitState(7);
    haptics::Haptics::ClearRecord();
    // Registration comes before the build, because the tutorial template is looked up by name
    // while the popup canvas is being set up.
    content::RegisterPopupTemplates();
    content::RegisterTutorialTemplates();
    content::RegisterRedLightGreenLightTemplates();

    {
        // The build scope ends with this block, so the members below are collected from a finished
        // level.
        engine::World::BuildScope build;
        game = GameObject::Create("Game")->AddComponent<Lumoworks::GameSystem::GameService>();

        cameras =
            GameObject::Create("Cameras")->AddComponent<Lumoworks::CameraSystem::CameraService>();
        wonCamera = GameObject::Create("WonCamera")->AddComponent<vcam::VirtualCamera>();
        // Starts disabled so that a test finding it enabled knows the round switched it on.
        wonCamera->SetEnabled(false);
        wonCamera->transform()->SetPosition({0, 3, 60});
        cameras->gameWonVirtualCamera = wonCamera;

        const testsupport::RoundMenus menus = testsupport::BuildRoundMenus();
        wonMenu = menus.wonMenu;
        failMenu = menus.failMenu;
        popups = menus.popups;
        GameObject* popupCanvas = menus.popupCanvas;
        popupCanvas->AddComponent<Lumoworks::TutorialSystem::TutorialService>()
            ->handTutorialPrefabs = {
            Lumoworks::PanelSystem::PanelTemplate::Of<Lumoworks::TutorialSystem::TextTutorial>(
                engine::Templates::Find(content::kTextTutorialTemplate))};

        content::RedLightGreenLightSceneOptions options;
        options.trackHalfWidth = 25;
        options.turretXs = {-4, 0, 4};
        options.timing = Timing();
        handler = content::BuildRedLightGreenLightLevel(options);
    }

    radar = handler->radar.get();
    bar = radar->radarScrollBar.get();
    weapons = handler->weaponManager.get();
    // One turret per child of the weapon target, in child order; the component is looked up on the
    // mount object itself, not below it.
    for (engine::Transform* mount : weapons->weaponTarget->children())
        turrets.push_back(mount->gameObject()->GetComponent<ToyTurret>());
    timer = handler->countDownForGame.get();
    finish = engine::FindObjectOfType<FinishPlatform>();
    playerStart = handler->playerStartPos.get();
    // A copy of the position, which stays put even if a test later moves playerStart.
    startPosition = playerStart->position();
    // These casts give null when the controller holds another kind of camera, so a wrong scene
    // shows up as a failed comparison with the active camera.
    dollCamera = dynamic_cast<vcam::VirtualCamera*>(handler->babyFocusCamera.get());
    idleCamera = dynamic_cast<vcam::VirtualCamera*>(handler->playerIdleCamera.get());
    movingCamera = dynamic_cast<vcam::VirtualCamera*>(handler->playerMovingCamera.get());
    deathCamera = handler->gameFailedFreeLookCamera.get();

    runnerTemplate = handler->aiCharacter;
    const TemplateBody runner = BodyOf(runnerTemplate);
    templateMesh = runner.mesh;
    runnerOutfit = runner.outfit;
    playerOutfit = BodyOf(handler->player).outfit;

    // Subscribed before any test can call Init, so no completion of the round is missed. The level
    // number is dropped and the fail flag alone is kept.
    handler->OnLevelComplete().Subscribe(
        [this](int, bool isFail) { completions.push_back(isFail); });
}

// The haptics record is cleared after the base teardown, so whatever is recorded during it does
// not reach the next test either.
void RoundTest::TearDown() {
    WorldTest::TearDown();
    haptics::Haptics::ClearRecord();
}

// The default tuning gives speeds from 4 to 7. A test may still replace aICharacterDefs on the
// returned level, as long as it does so before Init.
std::shared_ptr<RedLightGreenLightMiniGame> RoundTest::MakeLevel(int aiCount, engine::Vector3 area,
                                                                 float countDown) {
    auto level = std::make_shared<RedLightGreenLightMiniGame>();
    level->id = "rlgl";
    level->aiCount = aiCount;
    level->spawnArea = area;
    level->countDown = countDown;
    level->aICharacterDefs = {AICharacterDef{Tuning(70, 50), 100}};
    return level;
}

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

// Changes the game state and nothing else, so the level must have gone through Init first.
void RoundTest::Start() {
    game->SetCurrentGameState(Lumoworks::GameSystem::GameState::Playing);
}

AICharacter* RoundTest::Runner(engine::Vector3 at) {
    GameObject* go = engine::Instantiate(runnerTemplate, at, engine::Quaternion::identity());
    auto* runner = go->GetComponent<AICharacter>();
    runner->Init(handler);
    return runner;
}

// The cast leaves out the player, which shares the list. The result is a snapshot in list order:
// runners later taken off the list stay in it as raw pointers.
std::vector<AICharacter*> RoundTest::ComputerRunners() const {
    std::vector<AICharacter*> out;
    for (const auto& runner : handler->CharacterBases())
        if (auto* ai = dynamic_cast<AICharacter*>(runner.get())) out.push_back(ai);
    return out;
}

Lumoworks::PopupSystem::RevealPopup* RoundTest::Popup() const {
    return popups->Get<Lumoworks::PopupSystem::RevealPopup>();
}

// Compares addresses without reading through the argument.
bool RoundTest::Contains(const CharacterBase* runner) const {
    for (const auto& r : handler->CharacterBases())
        if (r.get() == runner) return true;
    return false;
}

// Rounds rather than truncates, because a quotient such as 0.05 / kFrame may land just under 3 and
// would lose a frame. A span below half a frame runs none.
void RoundTest::Run(float seconds) {
    engine::World::RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool RoundTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    return engine::World::RunUntil(condition, static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace rlgltest
