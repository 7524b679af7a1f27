#pragma once
// Scales the panel in and out.

#include "engine/math.h"
#include "presentation/base_panel_extension.h"
#include "tween/ease.h"

namespace Lumoworks::PanelSystem {

class ScalePanelExtension : public BasePanelExtension {
  public:
    float appearDelay = 0, disappearDelay = 0;
    float appearDuration = 0.25f, disappearDuration = 0.25f;
    tween::Ease appearEase = tween::Ease::Linear, disappearEase = tween::Ease::Linear;
    engine::Vector3 appearScale = engine::Vector3::one();
    engine::Vector3 disappearScale = engine::Vector3::zero();
    bool isVisibleAtStart = false;

    float AppearDelay() const override { return appearDelay; }
    float DisappearDelay() const override { return disappearDelay; }
    float AppearDuration() const override { return appearDuration; }
    float DisappearDuration() const override { return disappearDuration; }

    void Initialize(IPanel* owner) override;
    // The show always waits its own delay; a passed delay is not used.
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    // The hide's ease shapes the whole sequence; the scale tween keeps the default ease.
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;
};

}  // namespace Lumoworks::PanelSystem
