#pragma once
// The settings popup that the settings button opens.

#include "presentation/base_popup.h"

namespace Lumoworks::PopupSystem {

class SettingsPopup : public BasePopup {
  public:
    // Consent is not withdrawn from the game's settings: the button does nothing.
    void OnWithdrawConsentButtonPressed() {}
};

}  // namespace Lumoworks::PopupSystem
