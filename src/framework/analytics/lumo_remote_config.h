#pragma once
// Remote configuration, the first step of start-up: records the first open, waits for the
// product-analytics SDK's dependency check, offers the keyed settings values as the SDK's
// defaults, fetches and activates the remote values and writes them into the shared settings
// copy. The step completes exactly once, by the fetch or by a 4 s time-out (game time),
// whichever comes first; a fetch that ends later still writes the settings.
//
// SDK answers arrive off the main thread; they are brought to the main thread before any
// setting or callback is touched.

#include <functional>
#include <memory>
#include <string>

#include "framework/lumo_framework_settings.h"
#include "sdk/product_analytics.h"

namespace Lumoworks::Framework::Analytics {
class LumoAnalytics;
}

namespace Lumoworks::Framework::Config {

class LumoRemoteConfig {
  public:
    static constexpr const char* TAG = "LumoRemoteConfig";
    // Preference: whole Unix seconds of the first open, as decimal text.
    static constexpr const char* kFirstOpenTimeKey = "Lumoworks.Framework.Config.FirstOpenTime";
    static constexpr const char* kABTestKey = "ABTestKey";
    static constexpr float kTimeoutSeconds = 4;
    static constexpr double kCacheExpirySeconds = 3 * 60 * 60;
    // The product-analytics user property that carries the attribution device id.
    static constexpr const char* kAttributionDeviceIdProperty = "custom_attribution_device_id";

    LumoRemoteConfig();
    virtual ~LumoRemoteConfig() = default;
    LumoRemoteConfig(const LumoRemoteConfig&) = delete;
    LumoRemoteConfig& operator=(const LumoRemoteConfig&) = delete;

    void Construct(std::shared_ptr<LumoFrameworkSettings> settings,
                   std::shared_ptr<Analytics::LumoAnalytics> analytics);

    // onDependencyCheck: when the dependency check has ended, whatever its result. onComplete:
    // once, when the step completes. The consent is not used.
    virtual void Init(bool consent, std::function<void()> onDependencyCheck,
                      std::function<void()> onComplete);

    // The value of "ABTestKey" once the step has completed; "" before.
    std::string GetABKeyValue() const;

    // "0" until the first open was recorded.
    static std::string FirstOpenTime();

    // The step has completed (by the fetch or the time-out).
    bool isInitialized() const { return _isInitialized; }
    // A fetch completed it.
    bool isFetched() const { return _isFetched; }

    // Through the framework logger under TAG.
    void DebugLog(const std::string& message) const;

  private:
    void OnDependencyCheck(bool completed, sdk::DependencyStatus status,
                           const std::function<void()>& onDependencyCheck);
    void Fetch();
    void OnFetchEnded(bool success);
    void OnActivated();
    void OnTimeout();
    void Complete(bool fetched);

    std::shared_ptr<LumoFrameworkSettings> _settings;
    std::shared_ptr<Analytics::LumoAnalytics> _analytics;
    std::function<void()> onComplete;
    bool _isInitialized = false;
    bool _isFetched = false;
    bool _dependencyChecked = false;
    // Callbacks hold it weakly and do nothing once this service is gone.
    std::shared_ptr<bool> _alive;
};

}  // namespace Lumoworks::Framework::Config
