// The analytics service: progression events to the three SDKs, level timers, the install
// event, ad hooks with their counters and watch tokens, and plain events.

#include "framework/analytics/lumo_analytics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "analytics_fixture.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/conversion_value_handler.h"
#include "framework/analytics/crash_reporting_wrapper.h"
#include "sdk/attribution.h"
#include "sdk/product_analytics.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "sdk/social.h"

namespace analyticstest {
namespace {

using namespace Lumoworks::Framework::Analytics;
using engine::World;
using nlohmann::json;

// Keeps the product-analytics events with their parameters in the order given.
class OrderedProductAnalytics : public sdk::ProductAnalytics {
  public:
    // The callbacks are dropped, so code that waits for a dependency check or an instance id gets
    // no answer while this double is installed. It suits only calls that log at once, such as
    // TrackProgression.
    void CheckDependencies(std::function<void(bool, sdk::DependencyStatus)>) override {}
    // Events are appended here and not passed on to another implementation.
    void LogEvent(const std::string& name, const sdk::TextParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCollectionEnabled(bool) override {}
    void GetInstanceId(std::function<void(const std::string&)>) override {}

    // One entry per LogEvent call. The pairs are compared as a list, so a wrong order fails, which
    // a JSON object, sorted by key, would not show.
    std::vector<std::pair<std::string, sdk::TextParameters>> events;
};

// Tests that need a started social SDK call InitSdks first; the others use the service without
// Init and look only at what works without it.
class LumoAnalyticsTest : public AnalyticsTest {
  protected:
    // Social initialised, as after Init.
    void InitSdks() {
        analytics->Init(true);
        // The social start ends some frames after Init returns. Without this wait, events tracked
        // next would miss the social SDK.
        RunFor(0.5f);
    }
};

// One progression and what each SDK must get: expected is the exact product-analytics list,
// socialStatus the number sent to the social SDK, and the last two fields are for the progression
// SDK. The size of expected is also the parameter count required of the social event.
struct ProgressionCase {
    ProgressionData data;
    sdk::TextParameters expected;
    int socialStatus;
    const char* gameStatus;
    const char* gameProgression;
};

TEST_F(LumoAnalyticsTest, ProgressionEventsCarryTheirParametersToEverySdk) {
    // The first row fills every text; the second leaves two texts empty and the third leaves them
    // blank, and both then lose statusValue and progression01StringValue. Zeros are not left out:
    // a duration of 0 is sent as "0". The progression SDK gets the parts joined by underscores, so
    // level, 3 and lvl_a give level_3_lvl_a, while a missing text gives level_7 with no trailing
    // underscore.
    const ProgressionCase cases[] = {
        {{ProgressionStatus::Start, "retry", "level", 3, "lvl_a", 0},
         {{"progressionStatus", "Start"},
          {"statusValue", "retry"},
          {"progression01", "level"},
          {"progression01IntValue", "3"},
          {"progression01Duration", "0"},
          {"progression01StringValue", "lvl_a"}},
         0,
         "Start",
         "level_3_lvl_a"},
        {{ProgressionStatus::Fail, "", "level", 7, "", 2.5f},
         {{"progressionStatus", "Fail"},
          {"progression01", "level"},
          {"progression01IntValue", "7"},
          {"progression01Duration", "2.5"}},
         2,
         "Fail",
         "level_7"},
        {{ProgressionStatus::Complete, "  ", "remotefetch", 0, " ", 0.1f},
         {{"progressionStatus", "Complete"},
          {"progression01", "remotefetch"},
          {"progression01IntValue", "0"},
          {"progression01Duration", "0.1"}},
         1,
         "Complete",
         "remotefetch_0"},
    };
    // An unstarted social SDK records no event, and back() on an empty list below would then have
    // nothing to return.
    InitSdks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameProgression);
        // A fresh double for each row, so the event count below is one for every row.
        OrderedProductAnalytics product;
        sdk::ProductAnalytics::Use(&product);
        analytics->TrackProgression(c.data);
        // Taken out before the assertions, because a failing ASSERT leaves the test at once and
        // the SDK would keep a pointer to a destroyed local.
        sdk::ProductAnalytics::Use(nullptr);

        ASSERT_EQ(product.events.size(), 1u);
        EXPECT_EQ(product.events[0].first, "progression");
        EXPECT_EQ(product.events[0].second, c.expected);
        // The record grows from row to row, so the last line is the one for this row.
        const json social = Lines("social", "LogAppEvent").back();
        EXPECT_EQ(social["name"], "progression");
        EXPECT_EQ(social["parameters"]["progressionStatus"], c.socialStatus)
            << "the social SDK gets the enumeration value itself";
        // Only the number of parameters is compared here; names, texts and order are checked on
        // the product-analytics list above.
        EXPECT_EQ(social["parameters"].size(), c.expected.size());
        const json game = Lines("progressionAnalytics", "SendProgressionEvent").back();
        EXPECT_EQ(game["status"], c.gameStatus);
        EXPECT_EQ(game["progression01"], c.gameProgression);
        EXPECT_EQ(game["progression02"], "");
        // A recorded line alone does not prove delivery: a refused call is recorded too, with a
        // "dropped" entry, as the consent test shows.
        EXPECT_FALSE(game.contains("dropped"));
        // Each row has another status, so lines logged for earlier rows do not disturb the count
        // of one.
        EXPECT_EQ(FrameworkLogCount(LumoAnalytics::TAG,
                                    "Tracking Regular Event : progression  ***** "
                                    "progressionStatus : " +
                                        std::string(c.gameStatus)),
                  1);
    }
    EXPECT_EQ(FrameworkLogCount(LumoAnalytics::TAG, "# Progression #"), 0)
        << "an event is logged once, as it is tracked";
}

// The text is matched to the character, with its uneven gaps around the separators. The string
// value comes before the duration here, the reverse of their order in the tracked event.
TEST_F(LumoAnalyticsTest, ProgressionDataPrintsItsSixFields) {
    const ProgressionData data{ProgressionStatus::Fail, "skipped", "level", 12, "a", 1.5f};
    EXPECT_EQ(data.ToString(),
              "Status: Fail  -- StatusValue: skipped   -- progression01: level   -- "
              "progression01IntValue: 12   -- progression01StringValue: a   -- "
              "progression01Duration: 1.5");
}

// Each start adds a timer for its level number and id, and each report takes the oldest one that
// matches. With starts at 0 s and 1 s and the reports at 2.5 s, the first report carries 2.5 and
// the second 1.5. A second start therefore does not replace the first timer.
TEST_F(LumoAnalyticsTest, ALevelReportCarriesItsDurationAndTheOldestTimerGoesFirst) {
    engine::LogCapture log;
    analytics->OnGameStarted(5, "lvl5", "start");
    EXPECT_TRUE(log.Contains("Adding duration[5,lvl5]"));
    // Read by position, so the level id has to be set before the level number. Both are taken
    // before the second start adds further keys.
    const json keys[] = {Lines("crashReporting", "SetCustomKey")[0],
                         Lines("crashReporting", "SetCustomKey")[1]};
    EXPECT_EQ(keys[0]["key"], "levelId");
    EXPECT_EQ(keys[0]["value"], "lvl5");
    EXPECT_EQ(keys[1]["key"], "levelNumber");
    EXPECT_EQ(keys[1]["value"], "5");
    const json start = Lines("productAnalytics", "LogEvent").back();
    EXPECT_EQ(start["parameters"]["progressionStatus"], "Start");
    EXPECT_EQ(start["parameters"]["statusValue"], "start");

    RunFor(1.0f);
    analytics->OnGameStarted(5, "lvl5", "retry");  // started again without a completion
    RunFor(1.5f);
    // Installed only after both starts, so the captured events 0 to 2 are exactly the three
    // reports.
    OrderedProductAnalytics product;
    sdk::ProductAnalytics::Use(&product);
    analytics->OnGamePlayed(5, "lvl5", false, "skipped");
    analytics->OnGamePlayed(5, "lvl5", true, "");
    // No timer was started for this level. The report still goes out, with a duration of "0" and a
    // log line.
    analytics->OnGamePlayed(9, "other", true, "");
    sdk::ProductAnalytics::Use(nullptr);

    ASSERT_EQ(product.events.size(), 3u);
    // A missing parameter yields a marker text instead of an empty one. std::stof throws on it, so
    // an absent duration cannot pass for a number.
    auto parameter = [&](int event, const std::string& name) {
        for (const auto& [key, value] : product.events[event].second)
            if (key == name) return value;
        return std::string("<none>");
    };
    EXPECT_EQ(parameter(0, "progressionStatus"), "Fail");
    EXPECT_EQ(parameter(0, "statusValue"), "skipped");
    EXPECT_NEAR(std::stof(parameter(0, "progression01Duration")), 2.5f, 0.02f) << "the oldest";
    EXPECT_EQ(parameter(1, "progressionStatus"), "Complete");
    EXPECT_NEAR(std::stof(parameter(1, "progression01Duration")), 1.5f, 0.02f);
    EXPECT_EQ(parameter(2, "progression01Duration"), "0");
    EXPECT_TRUE(
        log.Contains("Custom Duration List does not have an item registered with [9,other]"));
    // The two reports used up both timers, and the unmatched report left none behind.
    EXPECT_TRUE(analytics->durations().empty());
}

// The flag that stops a second event is kept in PlayerPrefs, so it has to hold for a repeated Init
// in the same run as well as for a new start of the app.
TEST_F(LumoAnalyticsTest, NewInstallIsSentOnceOnTheFirstRunOnly) {
    InitSdks();
    // InitSdks has already called Init once; this second call must add no event.
    analytics->Init(true);
    EXPECT_EQ(Lines("productAnalytics", "LogEvent").size(), 1u);
    EXPECT_EQ(Lines("productAnalytics", "LogEvent")[0]["name"], "NewInstall");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LumoAnalytics::kNewInstallSentKey), 1);

    // The next start of the app reads the stored flag.
    World::Reset();
    // Drops the loaded preferences, so the new services have to find the flag in storage and not
    // in memory.
    engine::PlayerPrefs::Unload();
    MakeServices();
    analytics->Init(true);
    RunFor(0.5f);
    // The lines of the first start are gone from the record by now, so an empty list means this
    // start sent nothing. The social calls below show that the start itself did take place.
    EXPECT_TRUE(Lines("productAnalytics", "LogEvent").empty());
    EXPECT_EQ(sdk::Record::Calls("social"),
              (std::vector<std::string>{"Init", "InitComplete", "ActivateApp"}));
}

TEST_F(LumoAnalyticsTest, InitStartsTheSdksAndReportsAFailedSocialStart) {
    engine::LogCapture log;
    InitSdks();
    EXPECT_EQ(sdk::Record::Calls("progressionAnalytics"), std::vector<std::string>{"Initialize"});
    // Asked for without a call name, Lines returns the lines of every call, so this also shows
    // that Init sends crash reporting nothing but the switch.
    ASSERT_EQ(Lines("crashReporting").size(), 1u);
    EXPECT_EQ(Lines("crashReporting")[0]["enabled"], true);
    EXPECT_EQ(Lines("social", "ActivateApp").size(), 1u);
    analytics->Init(true);
    EXPECT_EQ(Lines("social", "Init").size(), 1u) << "an initialised SDK only reports activation";
    EXPECT_EQ(Lines("social", "ActivateApp").size(), 2u);

    // The service object stays the same across the reset, so its earlier successful start must not
    // stand in for the present state of the SDK.
    World::Reset();
    // Scripted before Init, so that the start which Init triggers is the failing one.
    sdk::Script::Set({{"social", {{"initFails", true}}}});
    analytics->Init(true);
    RunFor(0.5f);
    EXPECT_TRUE(log.Contains("Failed to Initialize the Social SDK"));
    EXPECT_TRUE(Lines("social", "ActivateApp").empty());
    // A failed social start costs only the social copy of an event; product analytics still gets
    // it.
    analytics->TrackEvent("dropped while uninitialised");
    EXPECT_TRUE(Lines("social", "LogAppEvent").empty());
    EXPECT_EQ(Lines("productAnalytics", "LogEvent").back()["name"], "dropped while uninitialised");
}

// The same parameters take two forms: the social SDK keeps the types, 3 and true, while product
// analytics and the log get the texts "3" and "True".
TEST_F(LumoAnalyticsTest, PlainEventsAreLoggedAndReachBothSdks) {
    InitSdks();
    analytics->TrackEvent("shop", {{"placement", "menu"}, {"count", 3}, {"ok", true}});
    analytics->TrackEvent("ping");
    analytics->SetUserProperty("whale");
    analytics->SetABDetails("variantB");

    // The log line joins the event name and each parameter in the order given, and writes the flag
    // with a capital letter.
    EXPECT_EQ(FrameworkLogCount(LumoAnalytics::TAG,
                                "Tracking Regular Event : shop  ***** placement : menu  ***** "
                                "count : 3  ***** ok : True"),
              1);
    EXPECT_EQ(FrameworkLogCount(LumoAnalytics::TAG, "User Has AB Test: variantB "), 1);
    const auto social = Lines("social", "LogAppEvent");
    // "NewInstall" went out while the social SDK was still starting: only product analytics
    // has it.
    ASSERT_EQ(social.size(), 3u);
    EXPECT_EQ(social[0]["parameters"], (json{{"placement", "menu"}, {"count", 3}, {"ok", true}}));
    EXPECT_EQ(social[1]["name"], "ping");
    // An event without parameters still carries an empty object, and no value to sum.
    EXPECT_EQ(social[1]["parameters"], json::object());
    EXPECT_FALSE(social[1].contains("valueToSum"));
    EXPECT_EQ(social[2]["name"], "variantB");
    const auto product = Lines("productAnalytics", "LogEvent");
    // The five are NewInstall, shop, ping, whale and variantB. The social SDK has three, since it
    // missed NewInstall and gets no user property.
    ASSERT_EQ(product.size(), 5u);
    EXPECT_EQ(product[1]["parameters"],
              (json{{"placement", "menu"}, {"count", "3"}, {"ok", "True"}}));
    EXPECT_EQ(product[3]["name"], "whale") << "a user property as an event without parameters";
    EXPECT_EQ(product[4]["name"], "variantB");
}

// One ad format with the hook that reports it. The counter is expected in PlayerPrefs under
// counterKey, and token is the attribution event sent for an ad outside the plain units.
struct AdHookCase {
    const char* name;
    std::function<void(LumoAnalytics&, bool isPlain)> hook;
    const char* event;  // "" for none
    const char* counterKey;
    const char* token;
};

// Each hook runs twice, first for a plain unit and then for another one. That must give a counter
// of 2 but a single token.
TEST_F(LumoAnalyticsTest, AdHooksCountAndSendWatchTokensOnlyForAdsOutsideThePlainUnits) {
    // Registered ahead of Init, so that the app token is there when attribution starts; the check
    // for undropped tokens further down needs a started SDK.
    RegisterSettingsAsset({{"AttributionKeys", {{"AppToken", {{"android", "app-token"}}}}}});
    AttributionWrapper::Init();
    // Set on the live settings after the services were built, and one is cleared again below, so a
    // hook must read its token at each call and not keep a copy.
    settings->attributionWatch.bannerWatchEventId.android = "banner-token";
    settings->attributionWatch.interstitialWatchEventId.android = "interstitial-token";
    settings->attributionWatch.rewardedWatchEventId.android = "rewarded-token";
    const AdHookCase cases[] = {
        {"banner", [](LumoAnalytics& a, bool plain) { a.OnBannerRefresh(plain); }, "",
         ConversionValueHandler::kBannerCountKey, "banner-token"},
        {"interstitial",
         [](LumoAnalytics& a, bool plain) {
             a.OnInterstitialShown("levelcomplete_interstitial", plain);
         },
         "interstitial_shown", ConversionValueHandler::kInterstitialCountKey, "interstitial-token"},
        {"rewarded",
         [](LumoAnalytics& a, bool plain) {
             a.OnRewardedComplete("gamefailmenuretry_1_2_rewarded", plain);
         },
         "rewarded_shown", ConversionValueHandler::kRewardedCountKey, "rewarded-token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the difference counts, so events recorded before the hook ran do not matter.
        const size_t eventsBefore = Lines("productAnalytics", "LogEvent").size();
        c.hook(*analytics, true);
        // The plain call comes first, while no token has been recorded, so the single token after
        // the second call can only belong to that second call.
        EXPECT_TRUE(Lines("attribution", "TrackEvent").empty()) << "a plain unit sends no token";
        c.hook(*analytics, false);
        const auto tokens = Lines("attribution", "TrackEvent");
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_EQ(tokens[0]["event"], c.token);
        EXPECT_FALSE(tokens[0].contains("dropped"));
        // Both calls count; a plain unit loses the token, not the impression.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.counterKey), 2);
        const auto events = Lines("productAnalytics", "LogEvent");
        // The first character of the name decides: "" means no product event, so 0 for the banner
        // and 2, one per hook call, for the others.
        EXPECT_EQ(events.size() - eventsBefore, *c.event ? 2u : 0u);
        if (*c.event) EXPECT_EQ(events.back()["name"], c.event);
        // Without this the next row would find the old token in its check for none. The
        // PlayerPrefs counters are not reset by it, and the rewarded one is read again after the
        // loop.
        sdk::Record::Clear();
    }

    settings->attributionWatch.bannerWatchEventId.android.clear();
    analytics->OnBannerRefresh(false);
    EXPECT_TRUE(Lines("attribution", "TrackEvent").empty()) << "no token configured";
    // This hook reports the start of a video under another event name. Only the completion hook
    // moves the counter, which therefore stays at the 2 reached in the loop.
    analytics->OnRewardedShown("gamefailmenuretry_1_2_rewarded");
    const json trigger = Lines("productAnalytics", "LogEvent").back();
    EXPECT_EQ(trigger["name"], "rewarded_trigger");
    EXPECT_EQ(trigger["parameters"]["placement"], "gamefailmenuretry_1_2_rewarded");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ConversionValueHandler::kRewardedCountKey), 2)
        << "a started video earns nothing";
}

TEST_F(LumoAnalyticsTest, ImpressionDataFromTheMediationThreadBecomesAdRevenue) {
    RegisterSettingsAsset({{"AttributionKeys", {{"AppToken", {{"android", "app-token"}}}}}});
    AttributionWrapper::Init();
    std::thread mediation([this] {
        analytics->OnImpressionTrackedEvent(
            R"({"publisher_revenue": 0.002, "currency": "USD", "network_name": "NetB"})");
    });
    // No frame runs after the join, so the revenue must be recorded by the time the call returns
    // on its own thread, not queued for a later frame.
    mediation.join();
    const auto revenue = Lines("attribution", "TrackAdRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["source"], sdk::Attribution::kAdRevenueSourceMediation);
    EXPECT_EQ(revenue[0]["network"], "NetB");
}

// The service goes on calling the SDKs after consent is withdrawn, and the SDKs refuse the events.
// Product analytics marks such a line with true, the progression SDK with a reason text.
TEST_F(LumoAnalyticsTest, ConsentSwitchesCollectionAndSubmission) {
    InitSdks();
    analytics->SetConsent(false);
    analytics->TrackProgression({ProgressionStatus::Start, "", "level", 1, "", 0});
    EXPECT_EQ(Lines("productAnalytics", "LogEvent").back()["dropped"], true);
    EXPECT_EQ(Lines("progressionAnalytics", "SendProgressionEvent").back()["dropped"],
              "submission off");
    // Consent given again must take effect in the same run, without another Init.
    analytics->SetConsent(true);
    analytics->TrackProgression({ProgressionStatus::Start, "", "level", 1, "", 0});
    EXPECT_FALSE(Lines("productAnalytics", "LogEvent").back().contains("dropped"));
    EXPECT_FALSE(Lines("progressionAnalytics", "SendProgressionEvent").back().contains("dropped"));
}

TEST_F(LumoAnalyticsTest, CrashReportingKeysLinesAndTheAdvertisingIdAsUserId) {
    sdk::Script::Set({{"advertisingId", {{"id", "ad-id-1"}}}});
    CrashReportingWrapper::InitKeys(false);
    // As long a wait as in the case with consent below, so a delayed request for the identifier
    // would show up too.
    RunFor(0.5f);
    EXPECT_TRUE(Lines("advertisingId").empty()) << "no consent, no identifier";
    CrashReportingWrapper::InitKeys(true);
    CrashReportingWrapper::SetCustomKey("LumoFrameworkVersion", "2.4.16");
    CrashReportingWrapper::Log("a line");
    CrashReportingWrapper::LogException(std::runtime_error("a fault"));
    RunFor(0.5f);
    // SetUserId comes last although InitKeys was called before the other three, because the
    // advertising id arrives only while frames run. The list also shows that InitKeys(false) sent
    // nothing to crash reporting.
    EXPECT_EQ(sdk::Record::Calls("crashReporting"),
              (std::vector<std::string>{"SetCustomKey", "Log", "LogException", "SetUserId"}));
    EXPECT_EQ(Lines("crashReporting", "SetUserId")[0]["userId"], "ad-id-1");
    EXPECT_EQ(Lines("crashReporting", "LogException")[0]["message"], "a fault");
}

}  // namespace
}  // namespace analyticstest
