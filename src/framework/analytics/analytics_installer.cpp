/*
 * Registers the analytics objects with the container. The two handlers are plain single bindings,
 * while the analytics service is put together by hand in a lambda, because it and the reach-level
 * handler each need a pointer to the other.
 */
#include "framework/analytics/analytics_installer.h"

#include "di/container.h"
#include "framework/analytics/conversion_value_handler.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/progression_analytics_placeholder_factory.h"
#include "framework/analytics/reach_level_handler.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework::Analytics {

[[maybe_unused]] const bool kMarked =
    InstallLumoFrameworkServiceAttribute::Mark<AnalyticsInstaller>();

void AnalyticsInstaller::Install(di::Container& container) {
    container.Install<AnalyticsInstaller>();
}

void AnalyticsInstaller::InstallBindings(di::Container& container) {
    container.Bind<ConversionValueHandler>().AsSingle();
    container.Bind<ReachLevelHandler>().AsSingle();
    // The analytics service and the reach-level handler know each other.
    container.Bind<LumoAnalytics>().FromMethod([](di::Container& c) {
        auto settings = c.Resolve<LumoFrameworkSettings>();
        auto reachLevel = c.Resolve<ReachLevelHandler>();
        auto analytics = std::make_shared<LumoAnalytics>();
        // The service receives the handler first, then the handler receives the finished service.
        // Passing both through Construct after creation closes a cycle that constructor arguments
        // could not express.
        analytics->Construct(settings, c.Resolve<ConversionValueHandler>(), reachLevel);
        if (reachLevel) reachLevel->Construct(analytics, settings);
        return analytics;
    });
    container.BindFactory<ProgressionAnalyticsPlaceholderFactory>();
}

}  // namespace Lumoworks::Framework::Analytics
