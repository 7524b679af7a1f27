#pragma once
// Local notifications: the permission request, notifications scheduled for a date, and cancelling
// them all. Nothing is shown on this platform: each call is recorded and the scheduled
// notifications are kept in a list that tests and the record can read. The permission answer
// comes asynchronously on the main thread, as on the phones. A world reset puts it back to its
// start state.
//
// Script section "localNotifications":
//   "permission"        string  the user's answer to the permission request: "granted" or
//                               "denied" (default "granted")
//   "permissionDelay"   number  seconds until the answer comes (default 0.5)
//
// Recorded calls (sdk "localNotifications"): RequestPermission, PermissionAnswered {granted},
// Schedule {id, title, body, fireDate, permitted}, CancelAll {count}.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/datetime.h"

namespace sdk {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    engine::DateTime fireDate;  // UTC
};

class ILocalNotifications {
  public:
    virtual ~ILocalNotifications() = default;
    // Asks the user; the callback (when given) gets the answer on the main thread.
    virtual void RequestPermission(std::function<void(bool granted)> onAnswer) = 0;
    // None until the user has answered.
    virtual std::optional<bool> permission() const = 0;
    // Returns the notification's id. Without permission it is kept but would not be delivered.
    virtual int Schedule(const std::string& title, const std::string& body,
                         const engine::DateTime& fireDate) = 0;
    virtual void CancelAll() = 0;
    // Scheduled and not cancelled, in scheduling order.
    virtual const std::vector<LocalNotification>& scheduled() const = 0;
};

class LocalNotifications {
  public:
    // The one in use: the stand-in, or the one given to Use().
    static ILocalNotifications& Get();
    // Puts another implementation in place until the next world reset (nothing: the stand-in).
    static void Use(ILocalNotifications* notifications);
};

}  // namespace sdk
