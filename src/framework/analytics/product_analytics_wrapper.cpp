/*
 * Forwards events, user properties and push-token listeners to the SDK singletons through static
 * calls. The one piece of state is the enabled flag, which lives in the world context. The sending
 * calls do not consult it, so a caller that wants to hold events back until the SDK is available
 * has to ask IsEnabled first.
 */
#include "framework/analytics/product_analytics_wrapper.h"

#include "engine/core/world_context.h"
#include "sdk/product_analytics.h"
#include "sdk/push_messaging.h"

namespace Lumoworks::Framework::Analytics {

namespace {

struct State {
    bool enabled = false;
};

// Looked up on each call and not cached in a static reference, because the state belongs to the
// world context and not to this class.
bool& Enabled() {
    return engine::WorldContext::Get<State>().enabled;
}

}  // namespace

bool ProductAnalyticsWrapper::IsEnabled() {
    return Enabled();
}

void ProductAnalyticsWrapper::SetIsEnabled(bool enabled) {
    Enabled() = enabled;
}

void ProductAnalyticsWrapper::LogAppEvent(const std::string& key,
                                          const EventParameters& parameters) {
    sdk::TextParameters texts;
    texts.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        texts.emplace_back(name, ToText(value));
    sdk::ProductAnalytics::Get().LogEvent(key, texts);
}

void ProductAnalyticsWrapper::LogAppEvent(const std::string& key) {
    sdk::ProductAnalytics::Get().LogEvent(key);
}

void ProductAnalyticsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    sdk::ProductAnalytics::Get().SetUserProperty(name, value);
}

void ProductAnalyticsWrapper::SetUserProperty(const std::string& property) {
    sdk::ProductAnalytics::Get().LogEvent(property);
}

void ProductAnalyticsWrapper::ListenTokenReceived(
    std::function<void(const std::string& token)> handler) {
    sdk::PushMessaging::Get().AddTokenListener(std::move(handler));
}

}  // namespace Lumoworks::Framework::Analytics
