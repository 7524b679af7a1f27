/*
 * Gathers the framework's settings and services into one container. The settings are bound before
 * the service installers run, and a settings record that the container already holds is left in
 * place.
 */
#include "framework/startup/lumo_framework_installer.h"

#include "di/container.h"
#include "engine/core/log.h"
#include "framework/ads/ad_service_installer.h"
#include "framework/analytics/analytics_installer.h"
#include "framework/analytics/remote_config_installer.h"
#include "framework/consent/app_tracking_installer.h"
#include "framework/consent/gdpr_installer.h"
#include "framework/engagement/notification_installer.h"
#include "framework/engagement/rating_installer.h"
#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework {

void LumoFrameworkInstaller::InstallBindings(di::Container& container) {
    if (!container.HasBinding<LumoFrameworkSettings>())
        container.Bind<LumoFrameworkSettings>().FromMethod([](di::Container&) {
            // Runs when the record is asked for, not during installation. The container gets a
            // copy, so changes to the record's own fields do not write to the asset. A missing
            // asset is logged and replaced by default settings, so the result is never null.
            auto asset = LumoFrameworkSettings::Load();
            if (!asset) engine::Log::Error("The LumoFrameworkSettings asset is missing");
            return asset ? std::make_shared<LumoFrameworkSettings>(*asset)
                         : std::make_shared<LumoFrameworkSettings>();
        });
    container.Install<Ads::AdServiceInstaller>();
    container.Install<Analytics::AnalyticsInstaller>();
    container.Install<Consent::AppTrackingInstaller>();
    container.Install<Config::RemoteConfigInstaller>();
    container.Install<Consent::GDPRInstaller>();
    container.Install<NotificationInstaller>();
    container.Install<RatingInstaller>();
}

}  // namespace Lumoworks::Framework
