/*
 * Adds a size and an easing curve for each direction; the default delays and durations come from
 * the base class.
 */
#pragma once
// Grows and shrinks the panel's rectangle as a square.

#include "presentation/base_panel_extension.h"
#include "tween/ease.h"

namespace Lumoworks::PanelSystem {

class RectSizePanelExtension : public BasePanelExtension {
  public:
    tween::Ease appearEase = tween::Ease::Linear, disappearEase = tween::Ease::Linear;
    float appearSize = 512, disappearSize = 0;
    // Picks the size set by Initialize: with the defaults, false gives 0 by 0 and true gives 512
    // by 512.
    bool isActiveAtStart = false;

    void Initialize(IPanel* owner) override;
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;
};

}  // namespace Lumoworks::PanelSystem
