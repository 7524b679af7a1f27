#pragma once
// Starts the attribution SDK and passes it event tokens, ad revenue and the push token. Its
// settings are the asset "LumoFrameworkSettings" as the editor left it (loaded on first use),
// never the remote values.

#include <memory>
#include <string>

#include "framework/lumo_framework_settings.h"
#include "tasks/task.h"

namespace Lumoworks::Framework::Analytics {

class AttributionWrapper {
  public:
    // Production, all SDK logging suppressed, pre-install tracking on, the app token of the
    // running platform.
    static void Init();
    // An empty token is skipped with a warning.
    static void TrackEvent(const std::string& eventId);
    // The mediation SDK's impression JSON. Any thread.
    static void TrackAdRevenue(const std::string& payload);
    static std::string GetAttributionDeviceId();
    // Waits, a frame at a time, until product analytics is enabled; then, when notifications
    // are enabled, passes every push token to the attribution SDK.
    static tasks::Task<> SetDeviceTokenAsync();

  private:
    static const LumoFrameworkSettings& Settings();
};

}  // namespace Lumoworks::Framework::Analytics
