#include "sdk/product_analytics.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/generated_id.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "productAnalytics";

// Matches the scripted text against the ToString names, so a new enum value must be added both
// there and to this list. The comparison is case-sensitive: "available" matches nothing, logs the
// warning and yields Unavailable.
DependencyStatus ScriptedStatus() {
    const std::string text = Script::Value<std::string>(kName, "dependencyStatus", "Available");
    for (auto status : {DependencyStatus::Available, DependencyStatus::Disabled,
                        DependencyStatus::Missing, DependencyStatus::Unavailable})
        if (text == ToString(status)) return status;
    engine::Log::Warning("productAnalytics: unknown dependencyStatus \"" + text +
                         "\"; the check answers Unavailable");
    return DependencyStatus::Unavailable;
}

class ProductAnalyticsStandIn final : public ProductAnalytics {
  public:
    void CheckDependencies(
        std::function<void(bool completed, DependencyStatus status)> onDone) override {
        Record::Write(kName, "CheckDependencies");
        const bool faults = Script::Value(kName, "dependencyFaults", false);
        // A fault wins over the scripted status, which is then not even read: faults with
        // "Missing" scripted still gives the callback false and Unavailable.
        const DependencyStatus status = faults ? DependencyStatus::Unavailable : ScriptedStatus();
        Scheduler::After(Script::Value(kName, "dependencyDelay", 0.3),
                         [faults, status, onDone = std::move(onDone)] {
                             Scheduler::InBackground([faults, status, onDone] {
                                 Record::Write(
                                     kName, "DependenciesChecked",
                                     {{"completed", !faults}, {"status", ToString(status)}});
                                 if (onDone) onDone(!faults, status);
                             });
                         });
    }

    void LogEvent(const std::string& name, const TextParameters& parameters) override {
        nlohmann::json values = nlohmann::json::object();
        // Parameters become an object, so a repeated key keeps its last value: ("a", "1") followed
        // by ("a", "2") is recorded as a = "2".
        for (const auto& [key, value] : parameters)
            values[key] = value;
        nlohmann::json fields = {{"name", name}, {"parameters", values}};
        // The key is added only while collection is off; its absence means the event was accepted.
        if (!collectionEnabled_) fields["dropped"] = true;
        Record::Write(kName, "LogEvent", fields);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        nlohmann::json fields = {{"name", name}, {"value", value}};
        if (!collectionEnabled_) fields["dropped"] = true;
        Record::Write(kName, "SetUserProperty", fields);
    }

    void SetCollectionEnabled(bool enabled) override {
        collectionEnabled_ = enabled;
        Record::Write(kName, "SetCollectionEnabled", {{"enabled", enabled}});
    }

    void GetInstanceId(std::function<void(const std::string& instanceId)> onId) override {
        Record::Write(kName, "GetInstanceId");
        // The fallback is an ordinary argument, so GeneratedId runs even when the script supplies
        // an id.
        const std::string id =
            Script::Value<std::string>(kName, "instanceId", GeneratedId("productAnalytics", 32));
        Scheduler::After(Script::Value(kName, "instanceIdDelay", 0.1),
                         [id, onId = std::move(onId)] {
                             Scheduler::InBackground([id, onId] {
                                 Record::Write(kName, "InstanceId", {{"instanceId", id}});
                                 if (onId) onId(id);
                             });
                         });
    }

  private:
    // Atomic because a callback on the background thread may log events while another thread flips
    // the switch.
    std::atomic<bool> collectionEnabled_{true};
};

using Slot = StandInSlot<ProductAnalytics, ProductAnalyticsStandIn>;

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Unavailable:
            return "Unavailable";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Unavailable";
}

ProductAnalytics& ProductAnalytics::Get() {
    return Slot::Get();
}

void ProductAnalytics::Use(ProductAnalytics* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
