#pragma once
// The base of the popups: a backdrop whose tap hides the popup, and self-destruction after hiding.

#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "presentation/base_panel.h"
#include "presentation/ipopup.h"

namespace Lumoworks::PopupSystem {

class BasePopup : public PanelSystem::BasePanel, public IPopup {
  public:
    // Editor-set.
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> backgroundButton;  // optional

    // Seconds of unscaled time between the end of the hide and the destruction of the popup.
    static constexpr float kDestroyDelay = 0.1f;

  protected:
    void Initialize() override;
    void PostDisappear() override;
    virtual void OnBackgroundTap();
};

}  // namespace Lumoworks::PopupSystem
