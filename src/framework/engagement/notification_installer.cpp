/*
 * Registers a factory that resolves the framework settings from the container and hands them to
 * the notification service's constructor.
 */
#include "framework/engagement/notification_installer.h"

#include "di/container.h"
#include "framework/engagement/notification_service.h"

namespace Lumoworks::Framework {

void NotificationInstaller::InstallBindings(di::Container& container) {
    container.Bind<NotificationService>().FromMethod([](di::Container& c) {
        return std::make_shared<NotificationService>(c.Resolve<LumoFrameworkSettings>());
    });
}

}  // namespace Lumoworks::Framework
