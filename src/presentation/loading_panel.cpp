/*
 * Takes the overlay's sprite and colour from the settings on enable, and keeps a temporary camera
 * active from before it appears until it has disappeared.
 */
#include "presentation/loading_panel.h"

#include "core/lumo.h"
#include "engine/core/game_object.h"

namespace Lumoworks::PanelSystem {

void LoadingPanel::OnEnable() {
    auto settings = Lumo::Settings();
    if (!settings) return;
    if (loadingImage) loadingImage->SetSprite(settings->LoadingSprite());
    if (coloredLoadingImage) {
        coloredLoadingImage->SetSprite(settings->LoadingSprite());
        coloredLoadingImage->SetColor(settings->LoadingColor());
    }
}

void LoadingPanel::PreAppear() {
    // Later siblings draw over earlier ones, so this puts the overlay in front.
    transform()->SetAsLastSibling();
    if (tempCamera) tempCamera->gameObject()->SetActive(true);
}

void LoadingPanel::PostDisappear() {
    transform()->SetAsLastSibling();
    if (tempCamera) tempCamera->gameObject()->SetActive(false);
}

}  // namespace Lumoworks::PanelSystem
