/*
 * Registers a factory with the container: when run, it resolves the popup signal bus and the
 * handler and passes both to the consent service's constructor.
 */
#include "framework/consent/gdpr_installer.h"

#include "di/container.h"
#include "framework/consent/lumo_gdpr_service.h"

namespace Lumoworks::Framework::Consent {

void GDPRInstaller::InstallBindings(di::Container& container) {
    container.Bind<LumoGDPRService>().FromMethod([](di::Container& c) {
        return std::make_shared<LumoGDPRService>(c.Resolve<LumoPopupSignalBus>(),
                                                 c.Resolve<LumoPopupHandler>());
    });
}

}  // namespace Lumoworks::Framework::Consent
