/*
 * Registers the consent service with the container through a factory that resolves the popup
 * signal bus and handler when it runs.
 */
#include "framework/consent/gdpr_installer.h"

#include "di/container.h"
#include "framework/consent/lumo_gdpr_service.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework::Consent {

// The constant exists for its initialiser, which marks the installer during static initialisation,
// without a call from elsewhere.
[[maybe_unused]] const bool kMarked = InstallLumoFrameworkServiceAttribute::Mark<GDPRInstaller>();

void GDPRInstaller::Install(di::Container& container) {
    container.Install<GDPRInstaller>();
}

void GDPRInstaller::InstallBindings(di::Container& container) {
    container.Bind<LumoGDPRService>().FromMethod([](di::Container& c) {
        return std::make_shared<LumoGDPRService>(c.Resolve<LumoPopupSignalBus>(),
                                                 c.Resolve<LumoPopupHandler>());
    });
}

}  // namespace Lumoworks::Framework::Consent
