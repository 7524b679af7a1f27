// The attribution side: the conversion value, day events, reach-level events, and the wrapper's
// start, tokens and push token.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "analytics_fixture.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/conversion_value_handler.h"
#include "framework/analytics/day_index_tracker.h"
#include "framework/analytics/lumo_remote_config.h"
#include "framework/analytics/product_analytics_wrapper.h"
#include "framework/analytics/reach_level_handler.h"
#include "sdk/record.h"
#include "sdk/script.h"

namespace analyticstest {
namespace {

using namespace Lumoworks::Framework::Analytics;
using Lumoworks::Framework::Config::LumoRemoteConfig;
using nlohmann::json;

class AttributionEventsTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The asset must be registered before Init, which takes the app token from it.
        RegisterSettingsAsset({{"AttributionKeys", {{"AppToken", {{"android", "app-token"}}}}}});
        AttributionWrapper::Init();
    }
    static std::vector<std::string> Tokens() {
        std::vector<std::string> tokens;
        for (const auto& line : Lines("attribution", "TrackEvent"))
            tokens.push_back(line["event"]);
        return tokens;
    }
    // Counts back from the real system clock, not the virtual one. 1.1 days is 95040 s.
    static void FirstOpenedDaysAgo(double days) {
        using namespace std::chrono;
        const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        engine::PlayerPrefs::SetString(LumoRemoteConfig::kFirstOpenTimeKey,
                                       std::to_string(now - static_cast<long long>(days * 86400)));
    }
};

struct ConversionCase {
    int banners, interstitials, rewarded, value;
};

TEST_F(AttributionEventsTest, TheConversionValueRoundsHalvesToEvenAndStaysWithin63) {
    // One banner alone rounds to 0. 21 rewarded videos give 32, and 43, which at that rate would
    // come to more than 64, stop at 63.
    const ConversionCase cases[] = {
        {0, 0, 0, 0}, {0, 3, 0, 3}, {1, 0, 0, 0}, {0, 0, 21, 32}, {0, 0, 43, 63}, {10, 1, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.banners << "/" << c.interstitials << "/" << c.rewarded);
        conversion->SetBannerCount(c.banners);
        conversion->SetInterstitialCount(c.interstitials);
        conversion->SetRewardedCount(c.rewarded);
        EXPECT_EQ(conversion->CalculateConversionValue(), c.value);
        // Calculating the value also reports it as a user property, so the last recorded one
        // belongs to this case.
        const json property = Lines("productAnalytics", "SetUserProperty").back();
        EXPECT_EQ(property["name"], "conversion_value");
        EXPECT_EQ(property["value"], std::to_string(c.value));
    }
}

TEST_F(AttributionEventsTest, AdCountsAreSavedAtOnce) {
    analytics->OnBannerRefresh(true);
    analytics->OnInterstitialShown("p", true);
    analytics->OnRewardedComplete("p", true);
    // Dropping the copy in memory makes the counts come from the file, where they are found only
    // if each hook saved as it ran.
    engine::PlayerPrefs::Unload();  // what is on disk
    EXPECT_EQ(conversion->BannerCount(), 1);
    EXPECT_EQ(conversion->InterstitialCount(), 1);
    EXPECT_EQ(conversion->RewardedCount(), 1);
}

TEST_F(AttributionEventsTest, TheAdNetworkHooksReachTheAttributionRecordOnlyOnIos) {
    conversion->SetInterstitialCount(3);
    for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer}) {
        engine::Application::SetPlatform(platform);
        conversion->RegisterAppToSkAdNetwork();
        conversion->UpdateConversionValueForSkAdNetwork();
    }
    EXPECT_TRUE(Lines("attribution", "RegisterAppForAdNetworkAttribution").empty());
    EXPECT_TRUE(Lines("attribution", "UpdateConversionValue").empty());
    // The user property is missing too: the platform is checked before the value is calculated,
    // since calculating it would report it.
    EXPECT_TRUE(Lines("productAnalytics", "SetUserProperty").empty());

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    conversion->RegisterAppToSkAdNetwork();
    conversion->UpdateConversionValueForSkAdNetwork();
    EXPECT_EQ(Lines("attribution", "RegisterAppForAdNetworkAttribution").size(), 1u);
    const auto updates = Lines("attribution", "UpdateConversionValue");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]["value"], 3);
}

TEST_F(AttributionEventsTest, DayEventsGoOutOnceOnTheirDayStartingWithTheSecondStart) {
    // Day 0 is listed twice with the same token and once without any, so one start meets both a
    // duplicate and an entry it cannot send.
    settings->AttributionKeys.ReachDayEvents = {
        {0, {"", "day0"}}, {0, {"", "day0"}}, {1, {"", "day1"}}, {0, {"", ""}}, {2, {"", "day2"}}};
    engine::LogCapture log;

    // The very first start: the tracker runs before remote configuration stores the time.
    analytics->InitMMP();
    remote->Init(true, {}, {});
    EXPECT_TRUE(Tokens().empty());
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(LumoRemoteConfig::kFirstOpenTimeKey));

    // Each new tracker stands for another start of the app. The first-open time is stored by now,
    // so day 0 can be worked out. A sent event is marked under its day and token, as in "0-day0";
    // the duplicate shares that key and is skipped, and so is the event on later starts.
    DayIndexTracker(settings).Initialize();
    EXPECT_EQ(Tokens(), std::vector<std::string>{"day0"}) << "configured twice, sent once";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("0-day0"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no token"), 1);
    DayIndexTracker(settings).Initialize();
    EXPECT_EQ(Tokens().size(), 1u) << "a later start the same day";

    // Only whole days count: 1.1 days ago is day 1 and 2.9 days ago is still day 2.
    FirstOpenedDaysAgo(1.1);
    DayIndexTracker(settings).Initialize();
    FirstOpenedDaysAgo(2.9);
    DayIndexTracker(settings).Initialize();
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"day0", "day1", "day2"}));

    for (const char* stored : {"abc", "12.5", ""}) {
        // This clears the sent marks as well, so the unreadable time is the only thing that keeps
        // day 0 from going out again. "12.5" shows that a number at the start of the text is not
        // enough.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString(LumoRemoteConfig::kFirstOpenTimeKey, stored);
        DayIndexTracker(settings).Initialize();
    }
    EXPECT_EQ(Tokens().size(), 3u) << "a first-open time that is not whole seconds sends nothing";
}

TEST_F(AttributionEventsTest, ReachLevelEventsFireOnEveryStartOfTheirLevel) {
    // Both entries for level 3 fire on each of its two starts, which gives four events; level 4
    // has no entry and sends none. Unlike day events, these keep no mark of having been sent.
    settings->AttributionKeys.ReachLevelEvents = {
        {3, {"", "reach3"}}, {5, {"", "reach5"}}, {3, {"", "reach3b"}}};
    analytics->OnGameStarted(3, "a", "");
    analytics->OnGameStarted(4, "b", "");
    analytics->OnGameStarted(3, "a", "retry");
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"reach3", "reach3b", "reach3", "reach3b"}));
    int reachEvents = 0;
    for (const auto& line : Lines("productAnalytics", "LogEvent"))
        if (line["name"] == "ReachLevel") {
            ++reachEvents;
            EXPECT_EQ(line["parameters"], (json{{"level", "3"}}));
        }
    EXPECT_EQ(reachEvents, 4);

    // A remote list replaces the shared copy's: the handler reads it at each start.
    settings->AttributionKeys.ReachLevelEvents = {{4, {"", "remote4"}}};
    analytics->OnGameStarted(4, "b", "");
    EXPECT_EQ(Tokens().back(), "remote4");
}

TEST_F(AttributionEventsTest, TheWrapperStartsFromTheAssetNotFromTheSharedCopy) {
    // The one start comes from SetUp. No app token was put into the shared settings, so the one in
    // use can only be the asset's.
    const auto start = Lines("attribution", "Start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["appToken"], "<set>");
    EXPECT_EQ(start[0]["environment"], "Production");
    EXPECT_EQ(start[0]["logLevel"], "Suppress");
    EXPECT_EQ(start[0]["preinstallTracking"], true);
    // The record replaces the token with a marker; searching the whole line makes sure it does not
    // appear in another field either.
    EXPECT_EQ(start[0].dump().find("app-token"), std::string::npos);
    EXPECT_EQ(AttributionWrapper::GetAttributionDeviceId().size(), 32u);

    engine::LogCapture log;
    AttributionWrapper::TrackEvent("");
    EXPECT_TRUE(Tokens().empty());
    EXPECT_TRUE(log.Contains("without a token"));
}

TEST_F(AttributionEventsTest, PushTokensReachAttributionOnceProductAnalyticsIsEnabled) {
    // The reset drops the start made in SetUp, so the wrapper can start again from an asset with
    // notifications turned on.
    engine::World::Reset();
    RegisterSettingsAsset(
        {{"AttributionKeys", {{"AppToken", {{"android", "t"}}}}}, {"isNotificationEnabled", true}});
    sdk::Script::Set({{"pushMessaging", {{"tokenDelay", 0.5}}}});
    AttributionWrapper::Init();
    engine::LogCapture log;
    AttributionWrapper::SetDeviceTokenAsync().Forget();
    // One second is longer than the scripted token delay of 0.5 s, so the empty record comes from
    // the wait for product analytics and not from a slow token.
    RunFor(1);
    EXPECT_TRUE(sdk::Record::Calls("pushMessaging").empty()) << "waits for product analytics";
    ProductAnalyticsWrapper::SetIsEnabled(true);
    RunFor(1);
    EXPECT_EQ(Lines("attribution", "SetPushToken").size(), 1u);
    EXPECT_EQ(Lines("attribution", "SetPushToken")[0]["pushToken"], "<set>");
    EXPECT_TRUE(log.Contains("[SDKManager]: Token Received"));

    // With notifications off in the asset, nobody listens.
    engine::World::Reset();
    RegisterSettingsAsset({{"isNotificationEnabled", false}});
    // Enabled before the call this time, so nothing is left to wait for and only the asset's flag
    // can keep push messaging silent.
    ProductAnalyticsWrapper::SetIsEnabled(true);
    AttributionWrapper::SetDeviceTokenAsync().Forget();
    RunFor(2);
    EXPECT_TRUE(sdk::Record::Calls("pushMessaging").empty());
}

}  // namespace
}  // namespace analyticstest
