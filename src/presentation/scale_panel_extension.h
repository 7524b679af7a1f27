#pragma once
// Scales the panel in and out.

#include "engine/core/math.h"
#include "presentation/base_panel_extension.h"
#include "tween/ease.h"

namespace Lumoworks::PanelSystem {

class ScalePanelExtension : public BasePanelExtension {
  public:
    tween::Ease appearEase = tween::Ease::Linear, disappearEase = tween::Ease::Linear;
    engine::Vector3 appearScale = engine::Vector3::one();
    engine::Vector3 disappearScale = engine::Vector3::zero();
    bool isVisibleAtStart = false;

    void Initialize(IPanel* owner) override;
    // The show always waits its own delay; a passed delay is not used.
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    // The hide's ease shapes the whole sequence; the scale tween keeps the default ease.
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;
};

}  // namespace Lumoworks::PanelSystem
