#pragma once
// The scene-transition overlay that the scene service shows and hides.

#include "engine/camera.h"
#include "engine/ui_image.h"
#include "presentation/base_panel.h"

namespace Lumoworks::PanelSystem {

class LoadingPanel : public BasePanel {
  public:
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> coloredLoadingImage;
    engine::Ref<engine::Camera> tempCamera;

    void OnEnable() override;

  protected:
    void PreAppear() override;
    void PostDisappear() override;
};

}  // namespace Lumoworks::PanelSystem
