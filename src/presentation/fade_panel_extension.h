#pragma once
// Fades the panel's canvas group in and out.

#include "presentation/base_panel_extension.h"
#include "tween/ease.h"

namespace Lumoworks::PanelSystem {

class FadePanelExtension : public BasePanelExtension {
  public:
    tween::Ease appearEase = tween::Ease::Linear, disappearEase = tween::Ease::Linear;
    float appearFade = 1, disappearFade = 0;
    bool isVisibleAtStart = false;

    void Initialize(IPanel* owner) override;
    // The show always waits its own delay; a passed delay is not used.
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;
};

}  // namespace Lumoworks::PanelSystem
