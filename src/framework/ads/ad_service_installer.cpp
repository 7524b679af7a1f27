/*
 * Registers the ad service's installer during static initialisation and passes its bindings on to
 * the mediation installer.
 */
#include "framework/ads/ad_service_installer.h"

#include "di/container.h"
#include "framework/ads/mediation_handler_installer.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework::Ads {

// The constant exists for the call that initialises it; nothing reads its value.
[[maybe_unused]] const bool kMarked =
    InstallLumoFrameworkServiceAttribute::Mark<AdServiceInstaller>();

void AdServiceInstaller::Install(di::Container& container) {
    container.Install<AdServiceInstaller>();
}

void AdServiceInstaller::InstallBindings(di::Container& container) {
    container.Install<MediationHandlerInstaller>();
}

}  // namespace Lumoworks::Framework::Ads
