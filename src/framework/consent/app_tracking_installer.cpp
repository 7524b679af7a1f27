/*
 * Marks the installer as a framework service, installs it into a container and binds
 * AppTrackingService there.
 */
#include "framework/consent/app_tracking_installer.h"

#include "di/container.h"
#include "framework/consent/app_tracking_service.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework::Consent {

// The constant only gives Mark a place to run at static initialisation.
[[maybe_unused]] const bool kMarked =
    InstallLumoFrameworkServiceAttribute::Mark<AppTrackingInstaller>();

void AppTrackingInstaller::Install(di::Container& container) {
    container.Install<AppTrackingInstaller>();
}

void AppTrackingInstaller::InstallBindings(di::Container& container) {
    container.Bind<AppTrackingService>().FromMethod([](di::Container& c) {
        auto tracking = std::make_shared<AppTrackingService>();
        // The settings are resolved inside the function, so when the service is built and not when
        // the binding is declared.
        tracking->Construct(c.Resolve<LumoFrameworkSettings>());
        return tracking;
    });
}

}  // namespace Lumoworks::Framework::Consent
