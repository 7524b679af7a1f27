/*
 * Lets code that knows only the loading-screen interface drive an ordinary panel, by forwarding
 * its calls to the panel's own.
 */
#pragma once
// The scene-transition overlay that the scene service shows and hides.

#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "flow/iloading_screen.h"
#include "presentation/base_panel.h"

namespace Lumoworks::PanelSystem {

class LoadingPanel : public BasePanel, public ILoadingScreen {
  public:
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> coloredLoadingImage;
    engine::Ref<engine::Camera> tempCamera;

    void OnEnable() override;

    bool IsLoadingScreenVisible() const override { return IsVisible(); }
    // Passes no delay or duration, so the panel's extensions use their own.
    void ShowLoadingScreen() override { Appear(); }
    void HideLoadingScreen() override { Disappear(); }

  protected:
    void PreAppear() override;
    void PostDisappear() override;
};

}  // namespace Lumoworks::PanelSystem
