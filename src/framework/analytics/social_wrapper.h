#pragma once
// Guards and adapts the social SDK: initialisation with app activation, and app events that
// are dropped while the SDK is not initialised.

#include <optional>
#include <string>

#include "framework/event_parameters.h"

namespace Lumoworks::Framework::Analytics {

class SocialWrapper {
  public:
    // Reports app activation, initialising the SDK first when it is not yet initialised.
    static void Init();
    static void LogAppEvent(const std::string& key, const EventParameters& parameters);
    static void LogAppEvent(const std::string& key, std::optional<float> valueToSum,
                            const EventParameters& parameters);
};

}  // namespace Lumoworks::Framework::Analytics
