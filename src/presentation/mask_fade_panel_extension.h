#pragma once
// The loading overlay's iris: fixed timings (0.55 s to show, 0.8 s to hide), whatever is passed.

#include "engine/ui/ui_image.h"
#include "presentation/base_panel_extension.h"

namespace Lumoworks::PanelSystem {

class MaskFadePanelExtension : public BasePanelExtension {
  public:
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> coloredLoadingImage;
    engine::Ref<engine::Image> backgroundImage;
    // Its editor timings, which the fixed timings do not read.
    MaskFadePanelExtension() {
        appearDuration = 0.75f;
        disappearDelay = 0.3f;
        disappearDuration = 1;
    }

    void Initialize(IPanel* owner) override;
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;
};

}  // namespace Lumoworks::PanelSystem
