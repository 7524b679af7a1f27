/*
 * Runs the remote-config step as a chain of callbacks: dependency check, defaults, fetch,
 * activation, then the write-back into the shared settings. A timer started in Init races that
 * chain; the first to reach Complete fires the completion callback, and _isInitialized stops the
 * other one short of it. The SDK's answers pass through OnMain, so the steps they start run on the
 * main thread and take no lock. Construct has to come before Init, because without settings both
 * the defaults and the write-back are skipped.
 */
#include "framework/analytics/lumo_remote_config.h"

#include <fmt/format.h>

#include <chrono>
#include <type_traits>

#include "engine/core/application.h"
#include "engine/io/prefs.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/lumo_framework_data.h"
#include "framework/analytics/lumo_framework_settings_remote_config_extension.h"
#include "framework/analytics/product_analytics_wrapper.h"
#include "framework/lumo_log.h"
#include "sdk/remote_config.h"
#include "sdk/scheduler.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Config {

namespace Extension = LumoFrameworkSettingsRemoteConfigExtension;
using Analytics::ProductAnalyticsWrapper;

namespace {

// The parameters are taken by value because the coroutine goes on after the caller's statement has
// ended; references could dangle once it is suspended.
tasks::Task<> AfterGameSeconds(float seconds, std::weak_ptr<bool> alive,
                               std::function<void()> call) {
    co_await tasks::Seconds(seconds);
    // Tested after the wait and not before it: the service may be destroyed during those seconds,
    // and the call holds a plain this.
    if (alive.lock()) call();
}

// A callback for an SDK that answers off the main thread: it runs the call on the main thread,
// while the service is alive.
template <class... Args>
std::function<void(Args...)> OnMain(const std::shared_ptr<bool>& alive,
                                    std::type_identity_t<std::function<void(Args...)>> call) {
    // The outer function runs on the SDK's thread and does no more than copy its arguments into a
    // post. The liveness test sits in the posted part, since the service can go away between
    // posting and running. The type_identity_t parameter takes no part in deduction, so callers
    // name the argument types, as in OnMain<bool>, and can pass a lambda.
    return [alive = std::weak_ptr<bool>(alive), call = std::move(call)](Args... args) {
        sdk::Scheduler::Post([alive, call, args...] {
            if (alive.lock()) call(args...);
        });
    };
}

std::string UnixSecondsNow() {
    using namespace std::chrono;
    return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

// The stored true is never read; the weak copies only ask whether the object still exists.
LumoRemoteConfig::LumoRemoteConfig() : _alive(std::make_shared<bool>(true)) {}

void LumoRemoteConfig::Construct(std::shared_ptr<LumoFrameworkSettings> settings,
                                 std::shared_ptr<Analytics::LumoAnalytics> analytics) {
    _settings = std::move(settings);
    _analytics = std::move(analytics);
}

void LumoRemoteConfig::Init(bool, std::function<void()> onDependencyCheck,
                            std::function<void()> onComplete) {
    // The parameter hides the member, hence the this->. It is stored before the timer and the
    // check are started, as both can lead to Complete.
    this->onComplete = std::move(onComplete);
    // Started ahead of the check, so the step still ends when the SDK never answers.
    AfterGameSeconds(kTimeoutSeconds, _alive, [this] { OnTimeout(); }).Forget();
    // The key test keeps the first recorded time when Init runs again for a user who still counts
    // as new.
    if (LumoFrameworkData::IsNewUser() && !engine::PlayerPrefs::HasKey(kFirstOpenTimeKey))
        engine::PlayerPrefs::SetString(kFirstOpenTimeKey, UnixSecondsNow());
    sdk::ProductAnalytics::Get().CheckDependencies(OnMain<bool, sdk::DependencyStatus>(
        _alive, [this, onDependencyCheck = std::move(onDependencyCheck)](
                    bool completed, sdk::DependencyStatus status) {
            OnDependencyCheck(completed, status, onDependencyCheck);
        }));
}

void LumoRemoteConfig::OnDependencyCheck(bool completed, sdk::DependencyStatus status,
                                         const std::function<void()>& onDependencyCheck) {
    // Set for a failed check too: it tells OnTimeout that an answer came, not that the SDK can be
    // used.
    _dependencyChecked = true;
    ProductAnalyticsWrapper::SetUserProperty("custom_first_open_time", FirstOpenTime());
    if (onDependencyCheck) onDependencyCheck();
    ProductAnalyticsWrapper::SetUserProperty(
        kAttributionDeviceIdProperty, Analytics::AttributionWrapper::GetAttributionDeviceId());
    if (LumoFrameworkData::IsNewUser()) {
        ProductAnalyticsWrapper::SetUserProperty("custom_first_open_version",
                                                 engine::Application::version());
        if (_analytics) _analytics->TrackEvent("custom_first_open");
    }
    // Returning here does not complete the step. If it is still open, the timer ends it, and
    // isFetched() stays false.
    if (!completed || status != sdk::DependencyStatus::Available) {
        DebugLog(std::string("Product analytics is not available: ") + sdk::ToString(status));
        return;
    }
    ProductAnalyticsWrapper::SetIsEnabled(true);
    // The defaults are taken from the settings as they stand now, before OnActivated writes remote
    // values over them.
    if (_settings) sdk::RemoteConfig::Get().SetDefaults(Extension::GetConfigValues(*_settings));
    Fetch();
}

void LumoRemoteConfig::Fetch() {
    sdk::RemoteConfig::Get().Fetch(kCacheExpirySeconds,
                                   OnMain<bool>(_alive, [this](bool ok) { OnFetchEnded(ok); }));
}

void LumoRemoteConfig::OnFetchEnded(bool success) {
    // A failed fetch is handled like a finished one: the active values are written back.
    if (!success) LumoLog::LogW(TAG, "The remote fetch failed; the active values stay");
    // The activation's own flag is ignored; OnActivated runs on either answer.
    sdk::RemoteConfig::Get().Activate(OnMain<bool>(_alive, [this](bool) { OnActivated(); }));
}

void LumoRemoteConfig::OnActivated() {
    // Done before Complete, so that the completion callback already sees the remote values.
    if (_settings) Extension::SetConfigValues(*_settings);
    if (_isInitialized) {
        DebugLog("Completed by Fetch but Game is already started!");
        return;
    }
    Complete(true);
}

void LumoRemoteConfig::OnTimeout() {
    if (_isInitialized) {
        DebugLog("Completed by Timeout but Game is already fetched!");
        return;
    }
    if (!_dependencyChecked) {
        LumoLog::LogW(TAG, fmt::format("The analytics dependency check did not end in {} s",
                                       kTimeoutSeconds));
    }
    DebugLog("Completed by Timeout!");
    Complete(false);
}

void LumoRemoteConfig::Complete(bool fetched) {
    // Both flags are set before the callback runs, so code called from it sees the step as
    // completed.
    _isInitialized = true;
    _isFetched = fetched;
    // The callback is moved to a local and the member cleared before the call. It can therefore
    // not run a second time, even if it leads back here, and what it captured is released when
    // this method returns.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback();
}

std::string LumoRemoteConfig::GetABKeyValue() const {
    // After completion the SDK's value answers. Before that, the text comes from the local
    // settings, and it is empty when there are no settings or the key is not among them.
    if (_isInitialized) return sdk::RemoteConfig::Get().GetValue(kABTestKey).StringValue();
    if (!_settings) return "";
    for (const auto& detail : Extension::GetDefaultConfigDetails(*_settings))
        if (detail.Key == kABTestKey) return detail.Value;
    return "";
}

std::string LumoRemoteConfig::FirstOpenTime() {
    return engine::PlayerPrefs::GetString(kFirstOpenTimeKey, "0");
}

void LumoRemoteConfig::DebugLog(const std::string& message) const {
    LumoLog::Log(TAG, message);
}

}  // namespace Lumoworks::Framework::Config
