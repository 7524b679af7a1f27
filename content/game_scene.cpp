// The game scene: the game-state, level and camera services, and the slot of the level
// controller.

#include "content/scenes.h"
#include "core/application_service.h"
#include "core/data_service.h"
#include "core/score_service.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "presentation/camera_service.h"
#include "vcam/camera_brain.h"
#include "vcam/virtual_camera.h"

namespace content {

namespace {

using engine::GameObject;

vcam::VirtualCamera* StateCamera(const char* name, engine::Transform* parent,
                                 engine::Vector3 position, engine::Vector3 euler) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* cam = go->AddComponent<vcam::VirtualCamera>();
    cam->Aim = vcam::AimMode::KeepRotation;
    return cam;
}

void BuildCameras() {
    auto* mainCamera = GameObject::Create("Main Camera");
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<engine::Camera>();
    mainCamera->AddComponent<vcam::CameraBrain>()->DefaultBlend.Time = 0.75f;

    auto* uiCamera = GameObject::Create("UI Camera");
    uiCamera->SetTag("UICamera");
    uiCamera->AddComponent<engine::Camera>()->SetRenderType(engine::Camera::RenderType::Overlay);

    auto* rig = GameObject::Create("Cameras");
    auto* service = rig->AddComponent<Lumoworks::CameraSystem::CameraService>();
    service->gameReadyVirtualCamera =
        StateCamera("ReadyCamera", rig->transform(), {0, 9, -12}, {30, 0, 0});
    service->gamePlayingVirtualCamera =
        StateCamera("PlayingCamera", rig->transform(), {0, 7, -9}, {35, 0, 0});
    service->gameWonVirtualCamera =
        StateCamera("WonCamera", rig->transform(), {0, 4, -6}, {20, 0, 0});
    service->gameFailedVirtualCamera =
        StateCamera("FailedCamera", rig->transform(), {0, 12, -10}, {50, 0, 0});
}

}  // namespace

void BuildGameScene(engine::Scene&) {
    auto* services = GameObject::Create("Services");
    services->AddComponent<Lumoworks::ApplicationSystem::ApplicationService>();
    services->AddComponent<Lumoworks::DataSystem::DataService>();
    services->AddComponent<Lumoworks::Services::ScoreService>();
    services->AddComponent<Lumoworks::GameSystem::GameService>();

    auto* levels = GameObject::Create("LevelService");
    auto* levelService = levels->AddComponent<Lumoworks::LevelSystem::LevelService>();
    levelService->dynamicLevelSetup =
        Lumoworks::LevelSystem::DynamicLevelSetup::Load("GameLevelSetup");
    if (!levelService->dynamicLevelSetup) engine::Log::Error("The asset GameLevelSetup is missing");
    // The one level controller sits here.
    GameObject::Create("LevelController", levels->transform());

    BuildCameras();
}

}  // namespace content
