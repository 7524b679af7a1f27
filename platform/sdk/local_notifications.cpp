/*
 * Plays the notification service in memory, with a script value in place of the user's answer. A
 * permission request picks its answer at once and delivers it later through the scheduler, and
 * that delivery is what fills the stored permission. Scheduling appends to a list whatever the
 * permission is, and cancelling empties that list; fire dates are stored, but nothing here acts on
 * them.
 */
#include "sdk/local_notifications.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kSdk = "localNotifications";

bool ScriptedPermission() {
    const std::string answer = Script::Value<std::string>(kSdk, "permission", "granted");
    if (answer == "granted") return true;
    if (answer == "denied") return false;
    engine::Log::Warning("localNotifications: unknown permission answer \"" + answer +
                         "\"; granted");
    return true;
}

class LocalNotificationsStandIn : public ILocalNotifications {
  public:
    void RequestPermission(std::function<void(bool granted)> onAnswer) override {
        Record::Write(kSdk, "RequestPermission");
        // The answer is settled here, before the delay, so a script change during the wait does
        // not affect this request.
        const bool granted = ScriptedPermission();
        Scheduler::After(Script::Value(kSdk, "permissionDelay", 0.5),
                         [this, granted, onAnswer = std::move(onAnswer)] {
                             // Stored before the callback runs, so code inside it already reads
                             // the new value from permission().
                             permission_ = granted;
                             Record::Write(kSdk, "PermissionAnswered", {{"granted", granted}});
                             if (onAnswer) onAnswer(granted);
                         });
    }

    std::optional<bool> permission() const override { return permission_; }

    int Schedule(const std::string& title, const std::string& body,
                 const engine::DateTime& fireDate) override {
        // Ids start at 1 and keep counting after CancelAll: two notifications, a cancel and one
        // more give 1, 2 and 3.
        const int id = ++lastId_;
        scheduled_.push_back({id, title, body, fireDate});
        Record::Write(kSdk, "Schedule",
                      {{"id", id},
                       {"title", title},
                       {"body", body},
                       {"fireDate", fireDate.ToUniversalTime().ToString()},
                       {"permitted", permission_.value_or(false)}});
        return id;
    }

    void CancelAll() override {
        Record::Write(kSdk, "CancelAll", {{"count", scheduled_.size()}});
        scheduled_.clear();
    }

    const std::vector<LocalNotification>& scheduled() const override { return scheduled_; }

  private:
    std::optional<bool> permission_;
    std::vector<LocalNotification> scheduled_;
    int lastId_ = 0;
};

using Slot = StandInSlot<ILocalNotifications, LocalNotificationsStandIn>;

}  // namespace

ILocalNotifications& LocalNotifications::Get() {
    return Slot::Get();
}

void LocalNotifications::Use(ILocalNotifications* notifications) {
    Slot::Use(notifications);
}

}  // namespace sdk
