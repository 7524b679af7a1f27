// The scene of the scene service and the panel service with its loading panel.

#include "content/loading_view.h"
#include "content/scenes.h"
#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/scene_service.h"
#include "framework/lumo_framework.h"
#include "framework/lumo_framework_settings.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/loading_panel.h"
#include "presentation/mask_fade_panel_extension.h"
#include "presentation/panel_service.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;

using ui::CentredImage;
using ui::Stretched;

// The loading screen's look over every scene load after start-up: its background, and its view
// fading in and out with the background. It starts shown: this scene starts behind the loading
// screen, which leaves before the first level load behind the panel has faded it in.
void BuildLoadingPanel(engine::Transform* canvas) {
    RectTransform* root = Stretched("LoadingPanel", canvas);
    GameObject* go = root->gameObject();
    go->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    go->AddComponent<engine::CanvasGroup>();
    const LumoFrameworkSettings& settings = LumoFramework::Settings();
    auto* background = Stretched("Background", root)->gameObject()->AddComponent<engine::Image>();
    background->SetColor(settings.LoadingScreenBackground());
    auto* mask = go->AddComponent<Lumoworks::PanelSystem::MaskFadePanelExtension>();
    mask->backgroundImage = background;
    // The iris cuts nothing here (nothing draws masks), so it is not drawn: a disc in the panel's
    // colour, grown to cover the screen by the last hide, would close over it in one frame.
    mask->loadingImage = CentredImage("Loading", root, {360, 360}, engine::Color::clear());
    mask->coloredLoadingImage = CentredImage("ColoredLoading", root, {360, 360}, {1, 1, 1, 0});

    const LoadingView view = BuildLoadingView(root);
    view.bar->Construct(std::make_shared<LumoFrameworkSettings>(settings));
    view.root->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* fade =
        view.root->gameObject()->AddComponent<Lumoworks::PanelSystem::FadePanelExtension>();
    fade->isVisibleAtStart = true;
    fade->appearDuration = 0.2f;
    fade->disappearDelay = 0.4f;
    fade->disappearDuration = 0.2f;

    auto* panel = go->AddComponent<Lumoworks::PanelSystem::LoadingPanel>();
    panel->loadingImage = mask->loadingImage;
    panel->coloredLoadingImage = mask->coloredLoadingImage;
    panel->extensions = {fade};
}

}  // namespace

void BuildMainScene(engine::Scene&) {
    GameObject::Create("SceneService")->AddComponent<Lumoworks::SceneService>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    auto* canvas = GameObject::CreateWith<RectTransform>("UICanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(50);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
    BuildLoadingPanel(canvas->transform());
}

}  // namespace content
