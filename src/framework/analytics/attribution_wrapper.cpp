/*
 * Feeds the attribution SDK through static functions. Init and SetDeviceTokenAsync read their
 * settings from one record cached in the world context, while the tracking calls go straight to
 * the SDK singleton. The push token takes a longer path: its listener is registered only after
 * product analytics reports itself enabled.
 */
#include "framework/analytics/attribution_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/world_context.h"
#include "framework/analytics/product_analytics_wrapper.h"
#include "sdk/attribution.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Analytics {

namespace {

struct State {
    std::shared_ptr<const LumoFrameworkSettings> settings;
};

// A fresh world reads the asset again.
std::shared_ptr<const LumoFrameworkSettings>& Loaded() {
    return engine::WorldContext::Get<State>().settings;
}

}  // namespace

const LumoFrameworkSettings& AttributionWrapper::Settings() {
    // A reference into the world's state, so the assignments below fill the cache that later calls
    // find.
    auto& settings = Loaded();
    if (!settings) {
        settings = LumoFrameworkSettings::Load();
        if (!settings) {
            engine::Log::Warning(
                "AttributionWrapper: no LumoFrameworkSettings resource; attribution uses the "
                "record's defaults");
            // The default record is cached like a loaded one, so the warning appears once per
            // world and the reference returned below has an object behind it.
            settings = std::make_shared<const LumoFrameworkSettings>();
        }
    }
    return *settings;
}

void AttributionWrapper::Init() {
    sdk::AttributionConfig config;
    config.appToken = Settings().AttributionKeys.AppToken.Value();
    config.environment = sdk::AttributionEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = sdk::AttributionLogLevel::Suppress;
    config.preinstallTracking = true;
    sdk::Attribution::Get().Start(config);
}

void AttributionWrapper::TrackEvent(const std::string& eventId) {
    if (eventId.empty()) {
        engine::Log::Warning("AttributionWrapper: an attribution event without a token is skipped");
        return;
    }
    sdk::Attribution::Get().TrackEvent(eventId);
}

void AttributionWrapper::TrackAdRevenue(const std::string& payload) {
    sdk::Attribution::Get().TrackAdRevenue(sdk::Attribution::kAdRevenueSourceMediation, payload);
}

std::string AttributionWrapper::GetAttributionDeviceId() {
    return sdk::Attribution::Get().GetDeviceId();
}

tasks::Task<> AttributionWrapper::SetDeviceTokenAsync() {
    co_await tasks::WaitUntil([] { return ProductAnalyticsWrapper::IsEnabled(); });
    // Looked up only after the wait. When notifications are off the coroutine ends here and no
    // token listener is registered.
    if (!Settings().isNotificationEnabled) co_return;
    ProductAnalyticsWrapper::ListenTokenReceived([](const std::string& token) {
        engine::Log::Info("[SDKManager]: Token Received");
        sdk::Attribution::Get().SetPushToken(token);
    });
}

}  // namespace Lumoworks::Framework::Analytics
