#include "framework/consent/app_tracking_installer.h"

#include "di/container.h"
#include "framework/consent/app_tracking_service.h"

namespace Lumoworks::Framework::Consent {

void AppTrackingInstaller::InstallBindings(di::Container& container) {
    container.Bind<AppTrackingService>().FromMethod([](di::Container& c) {
        auto tracking = std::make_shared<AppTrackingService>();
        tracking->Construct(c.Resolve<LumoFrameworkSettings>());
        return tracking;
    });
}

}  // namespace Lumoworks::Framework::Consent
