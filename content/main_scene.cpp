// The scene of the scene service and the panel service with its loading panel.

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
#include "presentation/loading_panel.h"
#include "presentation/mask_fade_panel_extension.h"
#include "presentation/panel_service.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;

using ui::CentredImage;
using ui::Stretched;

void BuildLoadingPanel(engine::Transform* canvas) {
    RectTransform* root = Stretched("LoadingPanel", canvas);
    GameObject* go = root->gameObject();
    go->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    go->AddComponent<engine::CanvasGroup>();
    auto* background = Stretched("Background", root)->gameObject()->AddComponent<engine::Image>();
    background->SetColor({0.08f, 0.07f, 0.11f, 0});
    auto* mask = go->AddComponent<Lumoworks::PanelSystem::MaskFadePanelExtension>();
    mask->backgroundImage = background;
    // The iris cuts nothing here (nothing draws masks), so it is not drawn: a disc in the panel's
    // colour, grown to cover the screen by the last hide, would close over it in one frame.
    mask->loadingImage = CentredImage("Loading", root, {360, 360}, engine::Color::clear());
    mask->coloredLoadingImage = CentredImage("ColoredLoading", root, {360, 360}, {1, 1, 1, 0});
    auto* panel = go->AddComponent<Lumoworks::PanelSystem::LoadingPanel>();
    panel->loadingImage = mask->loadingImage;
    panel->coloredLoadingImage = mask->coloredLoadingImage;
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
