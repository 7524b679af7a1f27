#pragma once
// Sounds for a plain engine button: a tap when it clicks, and optionally on press and release.

#include "engine/core/component.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_pointer_events.h"

namespace Lumoworks::UISystem {

class ButtonSound : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
  public:
    // Editor-set.
    bool playTapSound = true;
    bool playDownSound = false;
    bool playUpSound = false;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    engine::Ref<engine::Button> button;
};

}  // namespace Lumoworks::UISystem
