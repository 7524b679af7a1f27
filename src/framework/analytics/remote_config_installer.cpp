/*
 * Marks the installer as a framework service and binds LumoRemoteConfig to a function that builds
 * it from the container.
 */
#include "framework/analytics/remote_config_installer.h"

#include "di/container.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/lumo_remote_config.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework::Config {

// Exists for its initialiser, which calls Mark during static initialisation; nothing here reads
// the constant.
[[maybe_unused]] const bool kMarked =
    InstallLumoFrameworkServiceAttribute::Mark<RemoteConfigInstaller>();

void RemoteConfigInstaller::Install(di::Container& container) {
    container.Install<RemoteConfigInstaller>();
}

void RemoteConfigInstaller::InstallBindings(di::Container& container) {
    container.Bind<LumoRemoteConfig>().FromMethod([](di::Container& c) {
        auto remote = std::make_shared<LumoRemoteConfig>();
        // Construct is called before the instance is handed out, so whoever receives it can go
        // straight to Init.
        remote->Construct(c.Resolve<LumoFrameworkSettings>(), c.Resolve<Analytics::LumoAnalytics>());
        return remote;
    });
}

}  // namespace Lumoworks::Framework::Config
