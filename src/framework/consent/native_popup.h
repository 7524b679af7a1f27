#pragma once
// The platform's two-button dialog as a scene object ("iOSNativePopup"): it asks the dialog, maps
// the pressed button to a tracking result, destroys itself and reports the result once.
// NativePopupFactory makes one with its texts.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "framework/consent/app_tracking_result.h"
#include "framework/consent/native_popup_config.h"

namespace Lumoworks::Framework::Consent {

class NativePopup : public engine::Component {
  public:
    static constexpr const char* kTag = "NativePopup";
    static constexpr const char* kObjectName = "iOSNativePopup";
    using Callback = std::function<void(AppTrackingResult)>;

    // Asks the platform's dialog; the result goes to onResult.
    void Open(const PopupData& texts, Callback onResult);
    // The dialog's answer, the pressed button's index as text; a text that is no index is
    // NotDetermined (logged).
    void OnPopupResult(const std::string& buttonIndex);

  private:
    Callback onResult;
};

class NativePopupFactory {
  public:
    NativePopupFactory(std::string title, std::string message, std::string granted,
                       std::string denied);

    // A new dialog object at the root of the active scene, already asking.
    NativePopup* Initialize(NativePopup::Callback onResult = nullptr) const;

  private:
    PopupData texts;
};

}  // namespace Lumoworks::Framework::Consent
