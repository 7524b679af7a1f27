/*
 * Schedules a few randomly chosen reminders whenever the application is paused and forwards the
 * other requests to the device's local notifications. OnApplicationPause makes a working copy of
 * the texts and passes it to ScheduleRandomNotification once per date. That method removes what it
 * picks, so the shared list is what keeps one pause from repeating an entry.
 */
#include "framework/engagement/notification_service.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "sdk/local_notifications.h"

namespace Lumoworks::Framework {

namespace {
constexpr double kFirstDelaySeconds = 86400;  // 1 day
constexpr double kStepSeconds = 172800;       // 2 days
constexpr int kNotificationsPerPause = 3;
}  // namespace

NotificationService::NotificationService(std::shared_ptr<LumoFrameworkSettings> settings)
    : frameworkSettings(std::move(settings)) {
    // Construction still succeeds without settings; the pause and random scheduling methods check
    // the pointer themselves and return.
    if (!frameworkSettings)
        LumoLog::LogE(kTag, "No framework settings were given; notifications stay off.");
}

void NotificationService::Initialize() {}

void NotificationService::RegisterNotificationConsent() {
    sdk::LocalNotifications::Get().RequestPermission(nullptr);
}

void NotificationService::ClearAllNotifications() {
    sdk::LocalNotifications::Get().CancelAll();
}

void NotificationService::ScheduleNotification(const std::string& title,
                                               const std::string& description,
                                               const engine::DateTime& fireDate) {
    sdk::LocalNotifications::Get().Schedule(title, description, fireDate);
}

void NotificationService::ScheduleNotification(const std::string& description,
                                               const engine::DateTime& fireDate) {
    ScheduleNotification("", description, fireDate);
}

void NotificationService::OnApplicationPause(bool pause) {
    if (!pause || !frameworkSettings) return;
    // This has to be a copy: picked entries are erased, and the shared settings must keep their
    // full list for the next pause.
    std::vector<NotificationText> texts = frameworkSettings->NotificationTexts;
    const engine::DateTime now = engine::DateTime::UtcNow();
    // For i = 0, 1 and 2 the delays are 86400, 259200 and 432000 seconds, which is 1, 3 and 5
    // days.
    for (int i = 0; i < kNotificationsPerPause; ++i)
        ScheduleRandomNotification(
            texts, now + engine::TimeSpan::FromSeconds(kFirstDelaySeconds + i * kStepSeconds));
}

void NotificationService::ScheduleRandomNotification(std::vector<NotificationText>& texts,
                                                     const engine::DateTime& fireDate) {
    // With two texts in the settings, the third call of a pause finds the list empty and schedules
    // nothing.
    if (!frameworkSettings || !frameworkSettings->IsNotificationEnabled() || texts.empty()) return;
    // The index counts in the shrunken list, so the logged number can differ from the position in
    // the settings: once entry 0 is taken, the former entry 1 is logged as 0.
    const int index = engine::Random::Range(0, static_cast<int>(texts.size()));
    LumoLog::Log(
        kTag, fmt::format("Scheduled a notification at {} date using the notification setting {}",
                          fireDate.ToString(), index));
    ScheduleNotification(texts[index].Title, texts[index].Description, fireDate);
    // Erased after its texts were used, since erasing first would shift another entry into this
    // index.
    texts.erase(texts.begin() + index);
}

}  // namespace Lumoworks::Framework
