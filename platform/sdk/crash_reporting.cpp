/*
 * Turns crash-reporter calls into records. Keys, ids, log lines and exceptions pass through Write,
 * which consults the collection switch at the time of each call; a dropped call is marked, not
 * left out, so a session still shows what was reported.
 */
#include "sdk/crash_reporting.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "crashReporting";

class CrashReportingStandIn final : public CrashReporting {
  public:
    void SetCollectionEnabled(bool enabled) override {
        collectionEnabled_ = enabled;
        // Goes straight to the record, so switching collection off is not itself marked as
        // dropped.
        Record::Write(kName, "SetCollectionEnabled", {{"enabled", enabled}});
    }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        Write("SetCustomKey", {{"key", key}, {"value", value}});
    }
    void SetUserId(const std::string& userId) override { Write("SetUserId", {{"userId", userId}}); }
    void Log(const std::string& message) override { Write("Log", {{"message", message}}); }
    void LogException(const std::exception& exception) override {
        // Only the text of what() is kept; the exception's type does not reach the record.
        Write("LogException", {{"message", exception.what()}});
    }

  private:
    void Write(const char* call, nlohmann::json fields) {
        if (!collectionEnabled_) fields["dropped"] = true;
        Record::Write(kName, call, std::move(fields));
    }

    // Collection is on from the start, so calls made before the switch is touched are not marked.
    bool collectionEnabled_ = true;
};

using Slot = StandInSlot<CrashReporting, CrashReportingStandIn>;

}  // namespace

CrashReporting& CrashReporting::Get() {
    return Slot::Get();
}

void CrashReporting::Use(CrashReporting* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
