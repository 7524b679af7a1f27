#pragma once
// Grows and shrinks the panel's rectangle as a square.

#include "presentation/base_panel_extension.h"
#include "tween/ease.h"

namespace Lumoworks::PanelSystem {

class RectSizePanelExtension : public BasePanelExtension {
  public:
    float appearDelay = 0, disappearDelay = 0;
    float appearDuration = 0.25f, disappearDuration = 0.25f;
    tween::Ease appearEase = tween::Ease::Linear, disappearEase = tween::Ease::Linear;
    float appearSize = 512, disappearSize = 0;
    bool isActiveAtStart = false;

    float AppearDelay() const override { return appearDelay; }
    float DisappearDelay() const override { return disappearDelay; }
    float AppearDuration() const override { return appearDuration; }
    float DisappearDuration() const override { return disappearDuration; }

    void Initialize(IPanel* owner) override;
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;
};

}  // namespace Lumoworks::PanelSystem
