/*
 * Imitates the social SDK: every call goes to the record, and no network is involved. Init
 * schedules a callback that settles initialized_, and later calls read that flag through Dropped
 * to mark themselves as lost. Get and Use hand over to the slot, so a replacement set there gets
 * the calls instead.
 */
#include "sdk/social.h"

#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "social";

class SocialStandIn final : public Social {
  public:
    bool IsInitialized() const override { return initialized_; }

    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        Record::Write(kName, "Init");
        // The delay is read now but "initFails" only when the delay ends, so a script changed in
        // between still decides the outcome.
        Scheduler::After(Script::Value(kName, "initDelay", 0.2),
                         [this, onInitComplete = std::move(onInitComplete)] {
                             // Set before the callback runs, so that IsInitialized already gives
                             // the result inside it.
                             initialized_ = !Script::Value(kName, "initFails", false);
                             Record::Write(kName, "InitComplete", {{"initialized", initialized_}});
                             if (onInitComplete) onInitComplete();
                         });
    }

    void ActivateApp() override { Record::Write(kName, "ActivateApp", Dropped()); }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const nlohmann::json& parameters) override {
        nlohmann::json fields = Dropped();
        fields["name"] = name;
        if (valueToSum) fields["valueToSum"] = *valueToSum;
        // Anything but an object, null included, is recorded as {}.
        fields["parameters"] = parameters.is_object() ? parameters : nlohmann::json::object();
        Record::Write(kName, "LogAppEvent", fields);
    }

  private:
    nlohmann::json Dropped() const {
        return initialized_ ? nlohmann::json::object() : nlohmann::json{{"dropped", true}};
    }

    bool initialized_ = false;
};

using Slot = StandInSlot<Social, SocialStandIn>;

}  // namespace

Social& Social::Get() {
    return Slot::Get();
}

void Social::Use(Social* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
