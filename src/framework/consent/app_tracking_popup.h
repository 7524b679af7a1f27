#pragma once
// The system tracking prompt as a scene object ("iOSAppTrackingPopup"): it asks the system, maps
// the status it answers to a tracking result, destroys itself and reports the result once.
// AppTrackingPopupFactory makes one.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "framework/consent/app_tracking_result.h"

namespace Lumoworks::Framework::Consent {

class AppTrackingPopup : public engine::Component {
  public:
    static constexpr const char* kTag = "AppTrackingPopup";
    static constexpr const char* kObjectName = "iOSAppTrackingPopup";
    using Callback = std::function<void(AppTrackingResult)>;

    // Asks the system prompt; the result goes to onResult.
    void Open(Callback onResult);
    // The system's answer, the status number as text; any other text is NotDetermined (logged).
    void OnTrackingResult(const std::string& status);

  private:
    Callback onResult;
};

class AppTrackingPopupFactory {
  public:
    // A new prompt object at the root of the active scene, already asking.
    AppTrackingPopup* Initialize(AppTrackingPopup::Callback onResult = nullptr) const;
};

}  // namespace Lumoworks::Framework::Consent
