#pragma once
// Picks local-notification texts when the application goes to the background: up to three
// different texts of the settings, for 1, 3 and 5 days later, each scheduled with the device's
// local notifications.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/datetime.h"
#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework {

class NotificationService {
  public:
    static constexpr const char* kTag = "Lumoworks.Framework.NotificationService";

    explicit NotificationService(std::shared_ptr<LumoFrameworkSettings> frameworkSettings);

    // After the game scene has loaded; nothing to prepare on this platform.
    void Initialize();
    // Asks the user for permission to notify.
    void RegisterNotificationConsent();
    void ClearAllNotifications();
    void ScheduleNotification(const std::string& title, const std::string& description,
                              const engine::DateTime& fireDate);
    void ScheduleNotification(const std::string& description, const engine::DateTime& fireDate);

    // On pause (not on resume): picks the texts for 1, 3 and 5 days from now (UTC).
    void OnApplicationPause(bool pause);
    // Picks one random entry of the working list, schedules it and removes it from the list;
    // nothing when notifications are off or the list is empty.
    void ScheduleRandomNotification(std::vector<NotificationText>& texts,
                                    const engine::DateTime& fireDate);

  private:
    std::shared_ptr<LumoFrameworkSettings> frameworkSettings;
};

}  // namespace Lumoworks::Framework
