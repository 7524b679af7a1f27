#pragma once
// The product-analytics SDK: its dependency check, events with text parameters, user
// properties, the collection switch and the app instance id. Remote configuration, crash
// reporting and push messaging are its companions (remote_config.h, crash_reporting.h,
// push_messaging.h).
//
// Script section "productAnalytics":
//   "dependencyDelay"   (seconds, 0.3)      unscaled time until the dependency check ends
//   "dependencyStatus"  (text, "Available") the check's answer: "Available",
//                       "Disabled", "Missing" or "Unavailable"
//   "dependencyFaults"  (bool, false)       the check ends without an answer
//   "instanceIdDelay"   (seconds, 0.1)      unscaled time until the instance id arrives
//   "instanceId"        (text, made up)     the app instance id
// Record "productAnalytics": "CheckDependencies", "DependenciesChecked" {completed, status},
// "LogEvent" {name, parameters}, "SetUserProperty" {name, value}, "SetCollectionEnabled"
// {enabled}, "GetInstanceId", "InstanceId" {instanceId}. While collection is off an event or
// user property is recorded with "dropped": true.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

enum class DependencyStatus { Available, Disabled, Missing, Unavailable };

const char* ToString(DependencyStatus status);

// Event parameters, in order; values are text.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

class ProductAnalytics {
  public:
    virtual ~ProductAnalytics() = default;

    // onDone runs on the SDK's background thread: completed is false when the check faulted
    // (status is then Unavailable).
    virtual void CheckDependencies(
        std::function<void(bool completed, DependencyStatus status)> onDone) = 0;
    virtual void LogEvent(const std::string& name, const TextParameters& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // onId runs on the SDK's background thread.
    virtual void GetInstanceId(std::function<void(const std::string& instanceId)> onId) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static ProductAnalytics& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(ProductAnalytics* sdk);
};

}  // namespace sdk
