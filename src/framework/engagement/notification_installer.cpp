/*
 * Registers the notification service with the container, built from the framework settings that
 * the factory resolves when it runs.
 */
#include "framework/engagement/notification_installer.h"

#include "di/container.h"
#include "framework/engagement/notification_service.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework {

// Initialising this constant marks the installer during static initialisation; the value itself is
// not read.
[[maybe_unused]] const bool kMarked =
    InstallLumoFrameworkServiceAttribute::Mark<NotificationInstaller>();

void NotificationInstaller::Install(di::Container& container) {
    container.Install<NotificationInstaller>();
}

void NotificationInstaller::InstallBindings(di::Container& container) {
    container.Bind<NotificationService>().FromMethod([](di::Container& c) {
        return std::make_shared<NotificationService>(c.Resolve<LumoFrameworkSettings>());
    });
}

}  // namespace Lumoworks::Framework
