/*
 * Builds the world that the bump tests play in and gives them the means to drive it. SetUp creates
 * the services, cameras and menus, then loads a scene whose builder wires up the handler, and the
 * fixture's shortcuts are read from that handler. A test makes a level, hands it to Init, which
 * brings in the riders, and calls Start when it needs a running round. Time passes through Run and
 * RunUntil, while Fall and Contact call the game's own handlers directly and need no physics step.
 */
#include "round_fixture.h"

#include <algorithm>
#include <cmath>

#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "flow/game_service.h"
#include "flow/mini_game_canvas_handler.h"
#include "haptics/haptics.h"
#include "minigames/round_menus.h"
#include "nav/ai_path.h"
#include "nav/seeker.h"
#include "physics/collider.h"
#include "physics/collision.h"
#include "physics/parent_constraint.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "presentation/camera_service.h"
#include "presentation/reveal_popup.h"
#include "vcam/virtual_camera.h"

namespace bumptest {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kLevelScene = "content/scenes/BumpTest.scene";

// The ground is a flat square with sides of twice kGroundHalf, made of two triangles. Their corner
// order gives upward normals by the cross product of their edges; reversing it would turn the
// surface face down.
std::shared_ptr<engine::Mesh> GroundMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Ground";
    const float h = kGroundHalf;
    mesh->vertices = {
        {-h, kGroundTop, -h}, {-h, kGroundTop, h}, {h, kGroundTop, h}, {h, kGroundTop, -h}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// Body, sphere, ball, figure and ground ray of either kind of rider.
void BuildRider(GameObject& root, CharacterBase& rider) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(1);
    body->SetDrag(1);
    // Contacts must not tip the root over, since the figure hangs from it as a child and the
    // ground ray uses it as its target.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
    // The ball is a child of its own, so it can change scale in a shake without changing the root
    // or its collider. Its scale of 1.2 is twice the collider's radius.
    rider.ball = content::world::Primitive("Ball", root.transform(), engine::PrimitiveType::Sphere,
                                           {0, 0, 0}, {1.2f, 1.2f, 1.2f}, engine::Color::white())
                     ->gameObject();
    auto* figure = GameObject::Create("Figure", root.transform());
    figure->transform()->SetLocalPosition({0, 1, 0});
    rider.anim = figure->AddComponent<engine::Animator>();
    using Type = engine::AnimatorControllerParameterType;
    // The animator needs these parameters because the riders switch them by name, and the tests
    // read Idle and Run back.
    rider.anim->SetRuntimeAnimatorController(content::world::Controller(
        "Rider", {{"Idle", Type::Bool}, {"Run", Type::Bool}, {"Win", Type::Trigger}}));
    rider.rayTarget = &root;
    // A length of 1 reaches beyond the sphere's radius of 0.6, so a rider resting on the ground
    // still finds it, with 0.4 to spare.
    rider.rayLenght = 1;
    // The field holds a mask with one bit per layer, so the layer number is shifted and not
    // assigned as it is.
    rider.groundLayerForRaycast = 1 << kGroundLayer;
}

// Fills by hand the references that the handler needs. Everything hangs under one root, and a
// field the handler comes to depend on has to be set here as well, or it keeps its default in the
// tests that use this fixture.
void BuildLevel(engine::Scene& /*scene*/) {
    auto* root = GameObject::Create("Bump");
    auto* handler = root->AddComponent<BumpMiniGameHandler>();
    handler->ballColorsList = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    handler->playerColor = {1, 1, 0, 1};

    auto* ground = GameObject::Create("Ground", root->transform());
    // The riders' ground ray and the path-finding grid look for this layer, so all of them have to
    // agree on it.
    ground->SetLayer(kGroundLayer);
    auto* groundCollider = ground->AddComponent<engine::MeshCollider>();
    groundCollider->SetSharedMesh(GroundMesh());
    handler->spawnGround = ground->AddComponent<SpawnGround>();
    handler->spawnGround->groundMeshColliders = {groundCollider};

    auto* deadZone = GameObject::Create("DeadZone", root->transform());
    deadZone->transform()->SetPosition({0, -8, 0});
    auto* trigger = deadZone->AddComponent<engine::BoxCollider>();
    // The box is 1 high and centred at -8, so it spans -8.5 to -7.5, far wider than the ground. As
    // a trigger it reports a falling rider instead of catching it.
    trigger->SetSize({200, 1, 200});
    trigger->SetIsTrigger(true);
    handler->deadCollider = deadZone->AddComponent<DeadCollider>();

    handler->playerTransformTarget =
        GameObject::Create("PlayerSpawn", root->transform())->transform();
    handler->cameraFollowerParent = GameObject::Create("CameraRig", root->transform())
                                        ->AddComponent<engine::ParentConstraint>();
    handler->fenceGO = GameObject::Create("Fence", root->transform());
    handler->firstCamera = GameObject::Create("FirstCamera", root->transform());
    handler->characterJoystickController = GameObject::Create("Joystick", root->transform())
                                               ->AddComponent<CharacterJoystickController>();

    // Objects under the canvas are created with a RectTransform from the start, in place of the
    // plain transform that Create gives.
    auto* canvas =
        GameObject::CreateWith<engine::RectTransform>("MiniGameCanvas", root->transform());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<Lumoworks::MiniGames::MiniGameCanvasHandler>();
    auto* counterObject =
        GameObject::CreateWith<engine::RectTransform>("Counter", canvas->transform());
    auto* counter = counterObject->AddComponent<CharacterCounter>();
    counter->totalCountText =
        GameObject::CreateWith<engine::RectTransform>("Total", counterObject->transform())
            ->AddComponent<engine::Text>();
    counter->targetCountText =
        GameObject::CreateWith<engine::RectTransform>("Target", counterObject->transform())
            ->AddComponent<engine::Text>();
    counter->fillImage =
        GameObject::CreateWith<engine::RectTransform>("Fill", counterObject->transform())
            ->AddComponent<engine::Image>();
    handler->characterCounter = counter;
    auto* timerObject = GameObject::CreateWith<engine::RectTransform>("Timer", canvas->transform());
    handler->countDownForGame = timerObject->AddComponent<CountDownForGame>();
    handler->countDownForGame->timerText = timerObject->AddComponent<engine::Text>();
}

void BuildPlayer(GameObject& root) {
    BuildRider(root, *root.AddComponent<Player>());
}

// The follower is added last and then stored in the rider, as BuildRider knows nothing of path
// finding and leaves aiPath unset.
void BuildAIEnemy(GameObject& root) {
    auto* rider = root.AddComponent<AIEnemy>();
    BuildRider(root, *rider);
    root.AddComponent<nav::Seeker>();
    rider->aiPath = root.AddComponent<nav::AIPath>();
}

vcam::VirtualCamera* DisabledCamera(const char* name, Vector3 at) {
    auto* camera = GameObject::Create(name)->AddComponent<vcam::VirtualCamera>();
    // The camera starts disabled, so a test that finds it enabled knows that the game switched it
    // on.
    camera->SetEnabled(false);
    camera->transform()->SetPosition(at);
    return camera;
}

}  // namespace

// The switch has no default, which lets compilers warn when a new state is not handled. The
// question mark is for values outside the enumerators.
const char* ToString(CharacterState state) {
    switch (state) {
        case CharacterState::Idle:
            return "Idle";
        case CharacterState::Moving:
            return "Moving";
        case CharacterState::Dead:
            return "Dead";
        case CharacterState::Success:
            return "Success";
    }
    return "?";
}

std::shared_ptr<CharacterSettings> Settings(float startForceValue, float strengthenValue,
                                            float maxMoveSpeed) {
    // Each call returns a new object, so a test can change one rider's tuning without touching
    // another's. The two rotation speeds are fixed at 300 and 600.
    auto settings = std::make_shared<CharacterSettings>();
    settings->maxMoveSpeed = maxMoveSpeed;
    settings->rotateSpeed = 300;
    settings->ballRotateSpeed = 600;
    settings->startForceValue = startForceValue;
    settings->strengthenValue = strengthenValue;
    return settings;
}

void RoundTest::SetUp() {
    WorldTest::SetUp();
    // A fixed seed makes random draws, such as the colours, repeat from run to run.
    engine::Random::InitState(7);
    // The record is static and outlives a test, so it is cleared here and again in TearDown.
    // Otherwise, played counts would include earlier impacts.
    haptics::Haptics::ClearRecord();
    content::RegisterPopupTemplates();

    {
        // The services and menus are put together within this scope, and its braces close it
        // before the level scene is loaded, so they are in place by then.
        engine::World::BuildScope build;
        game = GameObject::Create("Game")->AddComponent<Lumoworks::GameSystem::GameService>();

        cameras =
            GameObject::Create("Cameras")->AddComponent<Lumoworks::CameraSystem::CameraService>();
        playingCamera = DisabledCamera("PlayingCamera", {0, 8, -8});
        failedCamera = DisabledCamera("FailedCamera", {0, 12, -4});
        cameras->gamePlayingVirtualCamera = playingCamera;
        cameras->gameFailedVirtualCamera = failedCamera;
        auto* main = GameObject::Create("MainCamera");
        main->SetTag("MainCamera");
        // The celebration test computes the direction to the camera from this position, so the two
        // must change together.
        main->transform()->SetPosition({0, 10, -20});
        mainCamera = main->AddComponent<engine::Camera>();

        const testsupport::RoundMenus menus = testsupport::BuildRoundMenus();
        wonMenu = menus.wonMenu;
        failMenu = menus.failMenu;
        popups = menus.popups;
    }

    // The scene comes from a builder function registered under this path, so it has to be
    // registered before it is loaded.
    engine::SceneManager::Register(kLevelScene, BuildLevel);
    levelScene = engine::SceneManager::LoadScene(kLevelScene);
    handler = engine::FindObjectOfType<BumpMiniGameHandler>();
    // These are plain pointers into the loaded scene. They do not keep the objects alive and must
    // not be used once the scene is gone.
    ground = handler->spawnGround->groundMeshColliders.front().get();
    deadZone = handler->deadCollider.get();
    counter = handler->characterCounter.get();
    timer = handler->countDownForGame.get();
    joystick = handler->characterJoystickController.get();
    rig = handler->cameraFollowerParent.get();
    fence = handler->fenceGO.get();
    firstCamera = handler->firstCamera.get();
    // Keeps the fail flag of each completion in order, so a test can check both how often the
    // round ended and how. The callback captures the fixture itself.
    handler->OnLevelComplete().Subscribe(
        [this](int, bool isFail) { completions.push_back(isFail); });
}

void RoundTest::TearDown() {
    WorldTest::TearDown();
    haptics::Haptics::ClearRecord();
}

// Shorthand for a level with a single kind of computer rider, all sharing one default tuning. The
// player is not part of the riders count.
std::shared_ptr<BumpMiniGame> RoundTest::MakeLevel(int riders, int target, int countDown) {
    return MakeLevel({CharacterSettingsValues{Settings(), riders}}, target, countDown);
}

std::shared_ptr<BumpMiniGame> RoundTest::MakeLevel(std::vector<CharacterSettingsValues> entries,
                                                   int target, int countDown) {
    auto level = std::make_shared<BumpMiniGame>();
    level->id = "bump";
    level->playerPrefab = engine::MakeTemplate("BumpTestPlayer", BuildPlayer);
    level->aiPrefab = engine::MakeTemplate("BumpTestAIEnemy", BuildAIEnemy);
    // The player starts with a force of 240 and gains 60 with each Strengthen, so one gives 300.
    // Tests that need other numbers replace this before Init.
    level->playerSettings = Settings(240, 60);
    level->targetCharacterCount = target;
    level->aICharacterSettingsValues = std::move(entries);
    level->countDown = countDown;
    return level;
}

void RoundTest::Init(std::shared_ptr<BumpMiniGame> level) {
    handler->Init(std::move(level));
}

void RoundTest::Start() {
    game->SetCurrentGameState(Lumoworks::GameSystem::GameState::Playing);
}

std::vector<AIEnemy*> RoundTest::ComputerRiders() const {
    std::vector<AIEnemy*> out;
    // The cast drops the player from the list. The order is the handler's own, so front() is the
    // earliest computer rider still in the round.
    for (const auto& rider : handler->allCharacter)
        if (auto* ai = dynamic_cast<AIEnemy*>(rider.get())) out.push_back(ai);
    return out;
}

bool RoundTest::InRound(const CharacterBase* rider) const {
    // Compares addresses and does not look into the rider, so the question can also be asked about
    // one that has already been destroyed.
    return std::any_of(handler->allCharacter.begin(), handler->allCharacter.end(),
                       [rider](const auto& r) { return r.get() == rider; });
}

void RoundTest::Fall(CharacterBase* rider) {
    // Reports the fall without moving the rider, so its position stays as it was and the effects
    // can be checked at once.
    deadZone->OnTriggerEnter(rider->GetComponent<engine::SphereCollider>());
}

void RoundTest::FallUntil(int left) {
    // The number left includes the player, so 1 leaves the player alone and 0 ends in a failed
    // assertion once the computer riders run out. The list is fetched anew on each pass because a
    // fall removes a rider from the handler's list.
    while (static_cast<int>(handler->allCharacter.size()) > left) {
        std::vector<AIEnemy*> riders = ComputerRiders();
        ASSERT_FALSE(riders.empty());
        Fall(riders.front());
    }
}

Lumoworks::PopupSystem::RevealPopup* RoundTest::Popup() const {
    return popups->Get<Lumoworks::PopupSystem::RevealPopup>();
}

// Describes the contact as the first rider sees it: the other supplies the collider, body and
// object, and the normal points from the contact towards the first. With the rider at x = -3 and
// the point at the origin the normal is (-1, 0, 0). The other rider's handler is not called, so a
// test of both sides needs a second call with the arguments swapped.
void RoundTest::Contact(CharacterBase& rider, CharacterBase& other, engine::Vector3 point) {
    engine::Collision contact;
    contact.collider = other.GetComponent<engine::SphereCollider>();
    contact.rigidbody = other.GetComponent<engine::Rigidbody>();
    contact.gameObject = other.gameObject();
    contact.transform = other.transform();
    contact.contacts = {
        engine::ContactPoint{point, (rider.transform()->position() - point).normalized(),
                             rider.GetComponent<engine::SphereCollider>(), contact.collider, 0}};
    rider.OnCollisionEnter(contact);
}

void RoundTest::Run(float seconds) {
    // Rounds to the nearest frame, since the quotient of two floats can fall just short of a whole
    // number and a plain cast would then lose a frame.
    engine::World::RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool RoundTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The result is false when the time runs out before the condition holds, so callers should
    // assert it before they rely on the condition.
    return engine::World::RunUntil(condition, static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace bumptest
