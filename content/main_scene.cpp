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
#include "engine/ui/ui_mask.h"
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
    // The iris: a hole of the loading mark's shape cut into the background, filled by the mark in
    // the loading colour while the panel is up. Hiding grows both, the mark fading first, so the
    // scene opens up through the hole; showing closes it again.
    engine::Image* iris = CentredImage("Loading", root, {360, 360}, engine::Color::clear());
    auto* cut = iris->gameObject()->AddComponent<engine::Mask>();
    cut->SetCutOut(true);
    cut->SetShowMaskGraphic(false);
    // Around the hole, larger than the canvas at any aspect (its longer side is under 3000 units
    // up to 1:4), so that it covers the panel whatever the hole's size.
    constexpr float kCover = 6000;
    auto* background = CentredImage("Background", iris->transform(), {kCover, kCover},
                                    settings.LoadingScreenBackground());
    auto* mask = go->AddComponent<Lumoworks::PanelSystem::MaskFadePanelExtension>();
    mask->backgroundImage = background;
    mask->loadingImage = iris;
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
    // The panel is parented to the canvas that already carries the PanelService, and it takes its
    // full-screen size from that canvas.
    BuildLoadingPanel(canvas->transform());
}

}  // namespace content
