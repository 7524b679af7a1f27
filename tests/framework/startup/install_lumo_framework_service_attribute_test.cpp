// Service installers marked by name and run by name.

#include "framework/install_lumo_framework_service_attribute.h"

#include <gtest/gtest.h>

#include <functional>

#include "di/container.h"
#include "engine/core/log.h"
#include "framework/ads/ad_service.h"
#include "framework/ads/ad_service_installer.h"
#include "framework/analytics/analytics_installer.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/lumo_remote_config.h"
#include "framework/analytics/remote_config_installer.h"
#include "framework/consent/app_tracking_installer.h"
#include "framework/consent/app_tracking_service.h"
#include "framework/consent/gdpr_installer.h"
#include "framework/consent/lumo_gdpr_service.h"
#include "framework/engagement/notification_installer.h"
#include "framework/engagement/notification_service.h"
#include "framework/engagement/rating_installer.h"
#include "framework/engagement/rating_service.h"
#include "support/world_fixture.h"

namespace {

using namespace Lumoworks::Framework;
using Attribute = InstallLumoFrameworkServiceAttribute;

class InstallLumoFrameworkServiceAttributeTest : public testsupport::WorldTest {};

TEST_F(InstallLumoFrameworkServiceAttributeTest, EveryServiceInstallerRunsByItsName) {
    struct Case {
        const char* name;
        Attribute::InstallMethod install;
        // HasBinding takes the service as a template argument, which a table cannot store as a
        // value. Each case wraps its own call in a function instead.
        std::function<bool(di::Container&)> bound;
    };
    const Case cases[] = {
        {"AdServiceInstaller", &Ads::AdServiceInstaller::Install,
         [](di::Container& c) { return c.HasBinding<Ads::AdService>(); }},
        {"AnalyticsInstaller", &Analytics::AnalyticsInstaller::Install,
         [](di::Container& c) { return c.HasBinding<Analytics::LumoAnalytics>(); }},
        {"AppTrackingInstaller", &Consent::AppTrackingInstaller::Install,
         [](di::Container& c) { return c.HasBinding<Consent::AppTrackingService>(); }},
        {"RemoteConfigInstaller", &Config::RemoteConfigInstaller::Install,
         [](di::Container& c) { return c.HasBinding<Config::LumoRemoteConfig>(); }},
        {"GDPRInstaller", &Consent::GDPRInstaller::Install,
         [](di::Container& c) { return c.HasBinding<Consent::LumoGDPRService>(); }},
        {"NotificationInstaller", &NotificationInstaller::Install,
         [](di::Container& c) { return c.HasBinding<NotificationService>(); }},
        {"RatingInstaller", &RatingInstaller::Install,
         [](di::Container& c) { return c.HasBinding<RatingService>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares function pointers, so a name registered to another class's installer fails here
        // even before anything is run.
        EXPECT_EQ(Attribute::Find(c.name), c.install);
        // Starts capturing before the call, so an error logged while the installer is looked up is
        // seen.
        engine::LogCapture logs;
        // A new container for each case means the binding found below can only come from this
        // installer.
        auto container = di::Container::Create();
        InvokeInstaller(c.name, *container);
        EXPECT_TRUE(c.bound(*container));
        // These words open the error logged for a name that is not found.
        EXPECT_FALSE(logs.Contains("Method of"));
    }
}

TEST_F(InstallLumoFrameworkServiceAttributeTest, AnUnmarkedTypeLogsThatItsMethodIsMissing) {
    // Marks hold the type's own name only; the framework installer itself is not marked.
    for (const char* name : {"LumoFrameworkInstaller", "Lumoworks::Framework::RatingInstaller",
                             "ratinginstaller", ""}) {
        // The names cover an unmarked class, a qualified name, a wrong case and an empty name. The
        // lookup is exact, so none of them may reach RatingInstaller.
        SCOPED_TRACE(name);
        engine::LogCapture logs;
        auto container = di::Container::Create();
        InvokeInstaller(name, *container);
        // The name goes in unchanged, so the empty one gives "Method of  is missing" with two
        // spaces. The conversion to std::string is needed because two C strings cannot be joined
        // with a plus.
        EXPECT_EQ(
            logs.Count(engine::LogLevel::Error, "Method of " + std::string(name) + " is missing"),
            1);
        // Two of the names are near misses of RatingInstaller, so its service is the one that a
        // looser lookup would bind.
        EXPECT_FALSE(container->HasBinding<RatingService>());
    }
}

}  // namespace
