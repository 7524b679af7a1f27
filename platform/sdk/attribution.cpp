/*
 * Records what the game reports for attribution and gives out a device id once started. Start
 * checks the token, fixes the id and sets the started flag; event, ad-revenue and push-token calls
 * then go through Write, which marks them as dropped while that flag is unset. Ad revenue is first
 * parsed and reduced to a few fields. The two ad-network calls bypass Write because they do not
 * depend on the start.
 */
#include "sdk/attribution.h"

#include <atomic>
#include <charconv>
#include <mutex>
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

constexpr const char* kName = "attribution";

// A revenue given as a number or as its text (read the same in every locale).
nlohmann::json RevenueOf(const nlohmann::json& value) {
    if (value.is_number()) return value;
    // Null, not 0, stands for a revenue that cannot be read, so the record keeps it apart from a
    // real revenue of zero.
    if (!value.is_string()) return nullptr;
    const std::string& text = value.get_ref<const std::string&>();
    double revenue = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the check against the end refuses
    // partly numeric text: "0.25" gives 0.25, while "0.25 USD" and "0,25" give null.
    auto [ptr, error] = std::from_chars(text.data(), end, revenue);
    if (text.empty() || error != std::errc() || ptr != end) return nullptr;
    return revenue;
}

// A missing key and a value that is not text give the same result, "", so a malformed field does
// not cost the rest of the payload.
std::string TextOf(const nlohmann::json& payload, const char* key) {
    auto it = payload.find(key);
    return it != payload.end() && it->is_string() ? it->get<std::string>() : "";
}

class AttributionStandIn final : public Attribution {
  public:
    void Start(const AttributionConfig& config) override {
        const bool started = !config.appToken.empty();
        // The level that takes effect, not the one asked for, is recorded: Suppress without the
        // permission appears as "Error", and with it as "Suppress".
        const AttributionLogLevel level =
            config.logLevel == AttributionLogLevel::Suppress && !config.allowSuppressLogLevel
                ? AttributionLogLevel::Error
                : config.logLevel;
        Record::Write(kName, "Start",
                      {{"appToken", started ? "<set>" : "<missing>"},
                       {"environment", ToString(config.environment)},
                       {"logLevel", ToString(level)},
                       {"allowSuppressLogLevel", config.allowSuppressLogLevel},
                       {"preinstallTracking", config.preinstallTracking},
                       {"started", started}});
        if (!started) {
            engine::Log::Error("attribution: no app token; the SDK is not started");
            return;
        }
        // The id is written under the same lock that GetDeviceId takes, so a reader on another
        // thread cannot meet a half-written string. It is in place before started_ turns true.
        std::lock_guard<std::mutex> lock(mutex_);
        deviceId_ = Script::Value<std::string>(kName, "deviceId", GeneratedId(kName, 32));
        started_ = true;
    }

    void TrackEvent(const std::string& eventToken) override {
        Write("TrackEvent", {{"event", eventToken}});
    }

    void TrackAdRevenue(const std::string& source, const std::string& payload) override {
        // With exceptions turned off, bad JSON gives a discarded value instead of throwing. That
        // value is not an object, so it is dropped below together with valid JSON of another kind,
        // such as an array.
        nlohmann::json data = nlohmann::json::parse(payload, nullptr, false);
        if (!data.is_object()) {
            engine::Log::Warning("attribution: ad revenue with an unreadable payload is dropped");
            // Recorded directly, not through Write, so the payload is the reason given even when
            // the SDK has not started either.
            Record::Write(kName, "TrackAdRevenue",
                          {{"source", source}, {"dropped", "unreadable payload"}});
            return;
        }
        // The key is checked first because operator[] on a non-const object would insert a null
        // entry for a missing one.
        nlohmann::json revenue = data.contains("publisher_revenue")
                                     ? RevenueOf(data["publisher_revenue"])
                                     : nlohmann::json(nullptr);
        Write("TrackAdRevenue", {{"source", source},
                                 {"revenue", revenue},
                                 {"currency", TextOf(data, "currency")},
                                 {"network", TextOf(data, "network_name")},
                                 {"format", TextOf(data, "adunit_format")}});
    }

    std::string GetDeviceId() override {
        std::lock_guard<std::mutex> lock(mutex_);
        return deviceId_;
    }

    void SetPushToken(const std::string&) override {
        Write("SetPushToken", {{"pushToken", "<set>"}});
    }

    void RegisterAppForAdNetworkAttribution() override {
        Record::Write(kName, "RegisterAppForAdNetworkAttribution");
    }

    void UpdateConversionValue(int value) override {
        Record::Write(kName, "UpdateConversionValue", {{"value", value}});
    }

  private:
    // Takes the fields by value so that the reason can be added before they are moved into the
    // record. A dropped call keeps its other fields.
    void Write(const char* call, nlohmann::json fields) {
        if (!started_) fields["dropped"] = "not started";
        Record::Write(kName, call, std::move(fields));
    }

    std::mutex mutex_;
    // Atomic because Write reads it without taking the mutex, possibly on another thread than
    // Start.
    std::atomic<bool> started_{false};
    std::string deviceId_;
};

using Slot = StandInSlot<Attribution, AttributionStandIn>;

}  // namespace

const char* ToString(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "Production" : "Sandbox";
}

const char* ToString(AttributionLogLevel level) {
    switch (level) {
        case AttributionLogLevel::Verbose:
            return "Verbose";
        case AttributionLogLevel::Info:
            return "Info";
        case AttributionLogLevel::Warning:
            return "Warning";
        case AttributionLogLevel::Error:
            return "Error";
        case AttributionLogLevel::Suppress:
            return "Suppress";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Info";
}

Attribution& Attribution::Get() {
    return Slot::Get();
}

void Attribution::Use(Attribution* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
