#pragma once
// Adapts the product-analytics SDK: events with their parameters as text, user properties and
// the push token. IsEnabled turns on once the SDK's dependency check found it available.

#include <functional>
#include <string>

#include "framework/event_parameters.h"

namespace Lumoworks::Framework::Analytics {

class ProductAnalyticsWrapper {
  public:
    // False at start and after a world reset.
    static bool IsEnabled();
    static void SetIsEnabled(bool enabled);

    // Every value becomes a parameter holding its text form.
    static void LogAppEvent(const std::string& key, const EventParameters& parameters);
    static void LogAppEvent(const std::string& key);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Logs an event named after the property, without parameters.
    static void SetUserProperty(const std::string& property);
    // The handler gets each push token on the SDK's background thread.
    static void ListenTokenReceived(std::function<void(const std::string& token)> handler);
};

}  // namespace Lumoworks::Framework::Analytics
