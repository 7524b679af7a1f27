/*
 * Answers advertising-id requests from the script instead of a device. Request settles the id, the
 * tracking flag and the delay at the moment of the call, then hands the scheduler a callback that
 * records and delivers them. Get and Use go through the slot that holds the implementation in use.
 */
#include "sdk/advertising_id.h"

#include "engine/core/world.h"
#include "sdk/generated_id.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "advertisingId";

class AdvertisingIdStandIn final : public AdvertisingId {
  public:
    bool Request(Answer onAnswer) override {
        const bool supported = Script::Value(kName, "supported", true);
        Record::Write(kName, "Request", {{"supported", supported}});
        if (!supported) return false;
        const std::string id = Script::Value<std::string>(kName, "id", GeneratedId(kName, 32));
        const bool trackingEnabled = Script::Value(kName, "trackingEnabled", true);
        // The id and flag are captured by value, so the answer gives what the script said at
        // request time. With an empty callback the "Answer" record is still written.
        Scheduler::After(Script::Value(kName, "delay", 0.1),
                         [id, trackingEnabled, onAnswer = std::move(onAnswer)] {
                             Record::Write(kName, "Answer", {{"trackingEnabled", trackingEnabled}});
                             if (onAnswer) onAnswer(id, trackingEnabled, "");
                         });
        return true;
    }
};

using Slot = StandInSlot<AdvertisingId, AdvertisingIdStandIn>;

}  // namespace

AdvertisingId& AdvertisingId::Get() {
    return Slot::Get();
}

void AdvertisingId::Use(AdvertisingId* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
