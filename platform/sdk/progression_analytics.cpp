/*
 * Plays the progression-analytics service, with one script flag deciding whether initialisation
 * succeeds. Callers fill the settings through a reference and then call Initialize, which looks up
 * the running platform's keys at that moment. Later events are recorded at once, with a drop
 * reason when the state forbids them. Nothing is queued, so an event sent too early stays dropped
 * even if Initialize succeeds afterwards.
 */
#include "sdk/progression_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "progressionAnalytics";

// Reduces a key to whether it is empty, which keeps the key text itself out of the record.
const char* Given(const std::string& secret) {
    return secret.empty() ? "<missing>" : "<set>";
}

class ProgressionAnalyticsStandIn final : public ProgressionAnalytics {
  public:
    ProgressionAnalyticsSettings& settings() override { return settings_; }

    void Initialize() override {
        const engine::RuntimePlatform running = engine::Application::platform();
        const ProgressionAnalyticsPlatform* keys = nullptr;
        // The loop does not stop at a match, so the last entry for a platform wins: of two Android
        // entries, the second one's keys are reported. No match leaves keys null, which is
        // recorded as missing.
        for (const auto& entry : settings_.platforms)
            if (entry.platform == running) keys = &entry;
        // Worked out afresh on each call, so a repeated Initialize can also turn the state back to
        // false. The keys play no part in the result.
        initialized_ = !Script::Value(kName, "initFails", false);
        Record::Write(kName, "Initialize",
                      {{"platform", engine::ToString(running)},
                       {"gameKey", keys ? Given(keys->gameKey) : "<missing>"},
                       {"secretKey", keys ? Given(keys->secretKey) : "<missing>"},
                       {"initialized", initialized_}});
        if (!initialized_) engine::Log::Warning("progressionAnalytics: initialisation failed");
    }

    bool IsInitialized() const override { return initialized_; }

    void SendProgressionEvent(ProgressionEventStatus status, const std::string& progression01,
                              const std::string& progression02,
                              const std::string& progression03) override {
        nlohmann::json fields = {{"status", ToString(status)},
                                 {"progression01", progression01},
                                 {"progression02", progression02},
                                 {"progression03", progression03}};
        // One reason is recorded at most, and initialisation is tested first: an event sent before
        // Initialize with submission off says "not initialised".
        if (!initialized_)
            fields["dropped"] = "not initialised";
        else if (!submissionEnabled_)
            fields["dropped"] = "submission off";
        Record::Write(kName, "SendProgressionEvent", fields);
    }

    void SetEventSubmission(bool enabled) override {
        submissionEnabled_ = enabled;
        Record::Write(kName, "SetEventSubmission", {{"enabled", enabled}});
    }

  private:
    ProgressionAnalyticsSettings settings_;
    bool initialized_ = false;
    // Independent of Initialize, so a switch-off made before it still holds afterwards.
    bool submissionEnabled_ = true;
};

using Slot = StandInSlot<ProgressionAnalytics, ProgressionAnalyticsStandIn>;

}  // namespace

const char* ToString(ProgressionEventStatus status) {
    switch (status) {
        case ProgressionEventStatus::Undefined:
            return "Undefined";
        case ProgressionEventStatus::Start:
            return "Start";
        case ProgressionEventStatus::Complete:
            return "Complete";
        case ProgressionEventStatus::Fail:
            return "Fail";
    }
    return "Undefined";
}

ProgressionAnalytics& ProgressionAnalytics::Get() {
    return Slot::Get();
}

void ProgressionAnalytics::Use(ProgressionAnalytics* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
