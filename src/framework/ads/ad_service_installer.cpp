/*
 * Hands the ad service's bindings on to MediationHandlerInstaller, installed into the container
 * given here.
 */
#include "framework/ads/ad_service_installer.h"

#include "di/container.h"
#include "framework/ads/mediation_handler_installer.h"

namespace Lumoworks::Framework::Ads {

void AdServiceInstaller::InstallBindings(di::Container& container) {
    container.Install<MediationHandlerInstaller>();
}

}  // namespace Lumoworks::Framework::Ads
