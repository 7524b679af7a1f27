#pragma once
// A haptic pulse for a plain engine button, on press and again on release.

#include "engine/core/component.h"
#include "engine/ui/ui_pointer_events.h"
#include "haptics/haptics.h"

namespace Lumoworks::UISystem {

class ButtonHaptic : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    // Editor-set.
    haptics::HapticPattern hapticType = haptics::HapticPattern::SoftImpact;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Lumoworks::UISystem
