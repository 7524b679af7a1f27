// The game scene: the game-state, level and camera services, and the slot of the level
// controller.

#include "content/feedback_templates.h"
#include "content/game_audio.h"
#include "content/menus.h"
#include "content/popup_templates.h"
#include "content/quality_services.h"
#include "content/scenes.h"
#include "content/tutorial_templates.h"
#include "core/application_service.h"
#include "core/data_service.h"
#include "core/score_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "flow/scene_level_controller.h"
#include "presentation/camera_service.h"
#include "presentation/colored_text_feedback.h"
#include "presentation/currency_service.h"
#include "presentation/eight_slide_hand_tutorial.h"
#include "presentation/emoji_feedback.h"
#include "presentation/feedback_service.h"
#include "presentation/menu_service.h"
#include "presentation/no_internet_popup.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "presentation/settings_popup.h"
#include "presentation/text_feedback.h"
#include "presentation/text_tutorial.h"
#include "presentation/tutorial_service.h"
#include "vcam/camera_brain.h"
#include "vcam/virtual_camera.h"

namespace content {

namespace {

using engine::GameObject;

// Makes one fixed viewpoint as a child of the given parent. The angles are in degrees, and the
// position and rotation are set on the transform, which the virtual camera component then shares.
vcam::VirtualCamera* StateCamera(const char* name, engine::Transform* parent,
                                 engine::Vector3 position, engine::Vector3 euler) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* cam = go->AddComponent<vcam::VirtualCamera>();
    // The rotation set above is the one wanted for this viewpoint, so the aim is told to keep it
    // rather than work out its own.
    cam->Aim = vcam::AimMode::KeepRotation;
    return cam;
}

// The main camera carries the brain, and the four virtual cameras are the viewpoints it can blend
// between. The camera service holds one of them per game state, which is why none is tied to the
// brain here.
void BuildCameras() {
    auto* mainCamera = GameObject::Create("Main Camera");
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<engine::Camera>();
    // A blend takes 0.75 seconds unless something overrides this default.
    mainCamera->AddComponent<vcam::CameraBrain>()->DefaultBlend.Time = 0.75f;

    auto* uiCamera = GameObject::Create("UI Camera");
    uiCamera->SetTag("UICamera");
    // Only this camera is given the overlay type; the main camera keeps the default type.
    uiCamera->AddComponent<engine::Camera>()->SetRenderType(engine::Camera::RenderType::Overlay);

    auto* rig = GameObject::Create("Cameras");
    auto* service = rig->AddComponent<Lumoworks::CameraSystem::CameraService>();
    // The playing viewpoint is lower and nearer than the ready one, 7 up and 9 back against 9 and
    // 12, and pitched 5 degrees more. The failed one is the highest, at 12, with the steepest
    // pitch, 50.
    service->gameReadyVirtualCamera =
        StateCamera("ReadyCamera", rig->transform(), {0, 9, -12}, {30, 0, 0});
    service->gamePlayingVirtualCamera =
        StateCamera("PlayingCamera", rig->transform(), {0, 7, -9}, {35, 0, 0});
    service->gameWonVirtualCamera =
        StateCamera("WonCamera", rig->transform(), {0, 4, -6}, {20, 0, 0});
    service->gameFailedVirtualCamera =
        StateCamera("FailedCamera", rig->transform(), {0, 12, -10}, {50, 0, 0});
}

// The game scene's canvas: the popups, the currency, the tutorials, the feedbacks and the menus.
void BuildInterface() {
    using Lumoworks::PanelSystem::PanelTemplate;
    auto* canvas = GameObject::CreateWith<engine::RectTransform>("GameCanvas");
    // The sorting orders form a stack: the mini-game canvas has 5, this one 10, the UI canvas of
    // the main scene 50 and the loading panel 100. A new canvas needs a number that fits between
    // its neighbours.
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same reference size and match value are used by the main scene's canvas and the
    // mini-game canvas, so a size in units means the same on all three. Change them together.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);

    auto* popups = canvas->AddComponent<Lumoworks::PopupSystem::PopupService>();
    // Of<T> pairs a template with a panel type, so T has to be the component that the template's
    // builder adds. The lookups run right here, which means that the templates must already be
    // registered.
    popups->popupPrefabs = {
        PanelTemplate::Of<Lumoworks::PopupSystem::NoInternetPopup>(
            engine::Templates::Find(kNoInternetPopupTemplate)),
        PanelTemplate::Of<Lumoworks::PopupSystem::RevealPopup>(
            engine::Templates::Find(kRevealPopupTemplate)),
        PanelTemplate::Of<Lumoworks::PopupSystem::SettingsPopup>(
            engine::Templates::Find(kSettingsPopupTemplate)),
    };

    auto* currencies = canvas->AddComponent<Lumoworks::CurrencySystem::CurrencyService>();
    currencies->levelCompleteCurrency = 50;

    auto* tutorials = canvas->AddComponent<Lumoworks::TutorialSystem::TutorialService>();
    // The text tutorial goes into this list as well, although the field is named after hand
    // tutorials.
    tutorials->handTutorialPrefabs = {
        PanelTemplate::Of<Lumoworks::TutorialSystem::TextTutorial>(
            engine::Templates::Find(kTextTutorialTemplate)),
        PanelTemplate::Of<Lumoworks::TutorialSystem::EightSlideHandTutorial>(
            engine::Templates::Find(kEightSlideTutorialTemplate)),
    };

    auto* feedbacks = canvas->AddComponent<Lumoworks::FeedbackSystem::FeedbackService>();
    // The types mirror the builders in the feedback templates: for example, kTextFeedbackTemplate
    // builds a TextFeedback. Swapping two names would pair a type with an object that lacks it.
    feedbacks->feedbackPrefabs = {
        PanelTemplate::Of<Lumoworks::FeedbackSystem::TextFeedback>(
            engine::Templates::Find(kTextFeedbackTemplate)),
        PanelTemplate::Of<Lumoworks::FeedbackSystem::ColoredTextFeedback>(
            engine::Templates::Find(kColoredTextFeedbackTemplate)),
        PanelTemplate::Of<Lumoworks::FeedbackSystem::EmojiFeedback>(
            engine::Templates::Find(kEmojiFeedbackTemplate)),
    };

    canvas->AddComponent<Lumoworks::MenuSystem::MenuService>();
    // The menus become children of this canvas, and their positions are offsets in its 1080 x 1920
    // units.
    BuildMenus(canvas->transform());
}

}  // namespace

// Services that need no other object come first, then levels, cameras and interface. The audio
// comes last because it searches the scene's existing objects for menus and reward flows to
// subscribe to; built earlier, it would find none and the music would never start from them.
void BuildGameScene(engine::Scene& scene) {
    auto* services = GameObject::Create("Services");
    services->AddComponent<Lumoworks::ApplicationSystem::ApplicationService>();
    services->AddComponent<Lumoworks::DataSystem::DataService>();
    services->AddComponent<Lumoworks::Services::ScoreService>();
    services->AddComponent<Lumoworks::GameSystem::GameService>();
    BuildQualityServices();

    auto* levels = GameObject::Create("LevelService");
    auto* levelService = levels->AddComponent<Lumoworks::LevelSystem::LevelService>();
    levelService->dynamicLevelSetup =
        Lumoworks::LevelSystem::DynamicLevelSetup::Load("GameLevelSetup");
    // A missing setup is logged and the build carries on, so the cameras, menus and audio still
    // appear while the level service holds a null setup.
    if (!levelService->dynamicLevelSetup) engine::Log::Error("The asset GameLevelSetup is missing");
    // The one level controller sits here.
    GameObject::Create("LevelController", levels->transform())
        ->AddComponent<Lumoworks::LevelSystem::SceneLevelController>();

    BuildCameras();
    BuildInterface();
    BuildGameAudio(scene);
}

}  // namespace content
