// The ad-mediation stand-in: its scripted initialisation and consent, per-unit loads, shows and
// expiry, banners, impression data on the background thread, and its record.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/mediation.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;
using nlohmann::json;
using sdk::Mediation;

class SdkMediationTest : public testsupport::WorldTest {
  protected:
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        World::RunUntil([end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }

    static Mediation& Sdk() { return Mediation::Get(); }

    // Initialised, with plug-ins for "banner", "inter" and "reward".
    static void StartSdk() {
        Sdk().InitializeSdk({});
        // Waiting on the record instead of on the event needs no subscriber. A failed ASSERT
        // leaves only this helper: the plug-ins are then not loaded, and the calling test carries
        // on.
        ASSERT_TRUE(World::RunUntil([] {
            const auto calls = sdk::Record::Calls("mediation");
            return std::find(calls.begin(), calls.end(), "Initialized") != calls.end();
        }));
        // Plug-ins belong to single units. A unit outside these three, such as "other" in the load
        // test, still fails its loads after initialisation.
        Sdk().LoadPlugins({"banner"}, {"inter"}, {"reward"});
    }

    // Collects the events of the three ad kinds as "Name:unit" texts.
    void Listen() {
        // A world reset removes subscriptions, so a test that resets has to call Listen again.
        // Calling it twice without a reset would add each event twice.
        Sdk().OnInterstitialLoaded.Subscribe([this](std::string u) { Add("Loaded", u); });
        Sdk().OnInterstitialFailed.Subscribe(
            [this](std::string u, std::string e) { Add("Failed(" + e + ")", u); });
        Sdk().OnInterstitialShown.Subscribe([this](std::string u) { Add("Shown", u); });
        Sdk().OnInterstitialDismissed.Subscribe([this](std::string u) { Add("Dismissed", u); });
        Sdk().OnInterstitialExpired.Subscribe([this](std::string u) { Add("Expired", u); });
        Sdk().OnRewardedVideoLoaded.Subscribe([this](std::string u) { Add("Loaded", u); });
        Sdk().OnRewardedVideoFailed.Subscribe(
            [this](std::string u, std::string e) { Add("Failed(" + e + ")", u); });
        Sdk().OnRewardedVideoFailedToPlay.Subscribe(
            [this](std::string u, std::string e) { Add("FailedToPlay(" + e + ")", u); });
        Sdk().OnRewardedVideoShown.Subscribe([this](std::string u) { Add("Shown", u); });
        // Only the unit is kept; the other two arguments are not part of the text that tests
        // compare.
        Sdk().OnRewardedVideoReceivedReward.Subscribe(
            [this](std::string u, std::string, float) { Add("Reward", u); });
        Sdk().OnRewardedVideoClosed.Subscribe([this](std::string u) { Add("Closed", u); });
        Sdk().OnRewardedVideoExpired.Subscribe([this](std::string u) { Add("Expired", u); });
        Sdk().OnBannerLoaded.Subscribe([this](std::string u, float h) {
            // The height is cut to a whole number so that it prints as "60" and not with decimals.
            Add("BannerLoaded(" + std::to_string(static_cast<int>(h)) + ")", u);
        });
        Sdk().OnBannerFailed.Subscribe(
            [this](std::string u, std::string e) { Add("BannerFailed(" + e + ")", u); });
    }
    void Add(const std::string& name, const std::string& unit) {
        events.push_back(name + ":" + unit);
    }

    std::vector<std::string> events;
};

TEST_F(SdkMediationTest, InitialisationFollowsTheScriptedDelayOrNeverComes) {
    struct Case {
        json script;
        double initialisedAt;  // < 0: never
    };
    // An empty script gives the built-in delay of 0.5 s. The negative time marks the case that
    // must never initialise.
    const std::vector<Case> cases = {
        {json::object(), 0.5},
        {{{"mediation", {{"initDelay", 2.0}}}}, 2.0},
        {{{"mediation", {{"initializes", false}}}}, -1},
    };
    for (const auto& c : cases) {
        World::Reset();
        sdk::Script::Set(c.script);
        int initialised = 0;
        Sdk().OnSdkInitialized.Subscribe([&] { ++initialised; });
        Sdk().InitializeSdk({"inter", {}});
        // For a delay of 2.0 the count is checked at 1.9 s and again at 2.1 s. The case that never
        // initialises is watched for about 10 s instead.
        const double wait = c.initialisedAt < 0 ? 10 : c.initialisedAt;
        RunSeconds(wait - 0.1);
        EXPECT_EQ(initialised, 0) << c.script;
        RunSeconds(0.2);
        EXPECT_EQ(initialised, c.initialisedAt < 0 ? 0 : 1) << c.script;
        Sdk().InitializeSdk({"inter", {}});
        RunSeconds(3);
        // At most one, rather than exactly one, because the count stays at 0 in the case that
        // never initialises.
        EXPECT_LE(initialised, 1) << "a second start does not initialise again";
    }
}

TEST_F(SdkMediationTest, TheManagerConfigurationComesFromTheScriptAndItsValuesAreNeverRecorded) {
    sdk::Script::Set(
        {{"mediation",
          {{"networks", {{"NetA", {{"app_id", "networkAAppId"}, {"sig", "secret-sig"}}}}}}}});
    // Each entry under "networks" becomes one mediated network, and its members become that
    // network's key and value pairs.
    sdk::MediationConfiguration configuration = Sdk().ManagerConfiguration();
    ASSERT_EQ(configuration.mediatedNetworks.size(), 1u);
    EXPECT_EQ(configuration.mediatedNetworks[0].name, "NetA");
    EXPECT_EQ(configuration.mediatedNetworks[0].configuration.at("app_id"), "networkAAppId");
    configuration.adUnitId = "inter";
    Sdk().InitializeSdk(configuration);
    // No time has passed since the call, so the last line is InitializeSdk itself and not yet the
    // Initialized that follows.
    const json line = sdk::Record::Lines().back();
    EXPECT_EQ(line["call"], "InitializeSdk");
    // Two plain strings make a JSON array here, not a key with its value. The record therefore
    // holds the names of the settings, while their values stay out of it.
    EXPECT_EQ(line["networks"]["NetA"], json({"app_id", "sig"}));
    EXPECT_EQ(line.dump().find("secret-sig"), std::string::npos);
}

TEST_F(SdkMediationTest, ConsentIsAskedAsScriptedUntilItIsDecided) {
    EXPECT_FALSE(Sdk().ShouldShowConsentDialog());
    // Unknown is an answer of its own, kept apart from both true and false.
    EXPECT_EQ(Sdk().IsGdprApplicable(), std::nullopt);

    // Consent answers are read from the script when asked: each new Set changes them, and the SDK
    // is never initialised in this test.
    sdk::Script::Set({{"mediation", {{"consentDialog", true}, {"gdprApplies", true}}}});
    EXPECT_TRUE(Sdk().ShouldShowConsentDialog());
    EXPECT_EQ(Sdk().IsGdprApplicable(), std::optional<bool>(true));
    Sdk().GrantConsent();
    // The script still asks for the dialog, so it is the granted consent that now holds it back.
    EXPECT_FALSE(Sdk().ShouldShowConsentDialog());

    sdk::Script::Set({{"mediation", {{"gdprApplies", false}}}});
    EXPECT_EQ(Sdk().IsGdprApplicable(), std::optional<bool>(false));

    engine::LogCapture capture;
    // Text where a boolean is expected is reported with its path and treated as unknown, not as
    // true. The later null gives the same answer without a warning, which is why the total stays
    // at 1.
    sdk::Script::Set({{"mediation", {{"gdprApplies", "yes"}}}});
    EXPECT_EQ(Sdk().IsGdprApplicable(), std::nullopt) << "refused: unknown";
    EXPECT_EQ(
        capture.Count(engine::LogLevel::Warning, "SDK script: mediation.gdprApplies = \"yes\""), 1);
    sdk::Script::Set({{"mediation", {{"gdprApplies", nullptr}}}});
    EXPECT_EQ(Sdk().IsGdprApplicable(), std::nullopt);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "SDK script"), 1) << "null is unknown";
}

TEST_F(SdkMediationTest, LoadsFailBeforeInitialisationAndFollowTheUnitsScriptAfterIt) {
    // The 0.5 s latency holds for units without their own, while "reward" takes 2 s. Its "loads"
    // list is used up one entry per load: first a failure, then a fill.
    sdk::Script::Set(
        {{"mediation",
          {{"loadLatency", 0.5},
           {"units", {{"reward", {{"loads", {"fail", "fill"}}, {"loadLatency", 2}}}}}}}});
    Listen();
    Sdk().RequestInterstitial("inter", "", "");
    RunSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"Failed(Adapter not initialized):inter"}));

    StartSdk();
    // Clears the failure from before initialisation, so the next comparison holds only the answers
    // to the new requests.
    events.clear();
    Sdk().RequestInterstitial("other", "", "");
    Sdk().RequestInterstitial("inter", "", "");
    Sdk().RequestRewardedVideo("reward", "", "", Mediation::kNoLocation, Mediation::kNoLocation,
                               "");
    RunSeconds(0.6);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Failed(Adapter not initialized):other", "Loaded:inter"}))
        << "a unit without plug-ins fails; the others take their own latency";
    EXPECT_TRUE(Sdk().IsInterstitialReady("inter"));
    // 0.6 s and 1.5 s make 2.1 s since the request, just past the 2 s of "reward", so its first
    // scripted load has now failed.
    RunSeconds(1.5);
    EXPECT_EQ(events.back(), "Failed(No fill):reward");
    Sdk().RequestRewardedVideo("reward", "", "", 1, 2, "");
    RunSeconds(2.1);
    EXPECT_EQ(events.back(), "Loaded:reward") << "the second scripted load fills";
}

TEST_F(SdkMediationTest, AUnitsValueThatDoesNotFitIsRefusedByItsPathAndTheDefaultIsUsed) {
    sdk::Script::Set(
        {{"mediation",
          {{"loadLatency", 0.5}, {"units", {{"reward", {{"loadLatency", "slow"}}}}}}}});
    // The capture has to exist before the value is read, or the warning would be missed.
    engine::LogCapture capture;
    Listen();
    StartSdk();
    Sdk().RequestRewardedVideo("reward", "", "", Mediation::kNoLocation, Mediation::kNoLocation,
                               "");
    // The refusal is already logged when the request returns, before the load itself has been
    // answered.
    EXPECT_TRUE(
        capture.Contains("SDK script: mediation.units.reward.loadLatency = \"slow\" is of "
                         "another kind or out of range; the default is used"));
    RunSeconds(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Loaded:reward"})) << "the default latency, 1 s";
}

TEST_F(SdkMediationTest, ALoadedAdThatIsNotShownExpires) {
    // With no latency the ad is ready almost at once. It is still ready about 4.9 s after the
    // request and gone at 5.1 s, on either side of the 5 s limit.
    sdk::Script::Set({{"mediation", {{"loadLatency", 0}, {"expireAfter", 5}}}});
    StartSdk();
    Listen();
    Sdk().RequestInterstitial("inter", "", "");
    RunSeconds(0.1);
    ASSERT_TRUE(Sdk().IsInterstitialReady("inter"));
    RunSeconds(4.8);
    EXPECT_TRUE(Sdk().IsInterstitialReady("inter"));
    RunSeconds(0.2);
    EXPECT_FALSE(Sdk().IsInterstitialReady("inter"));
    EXPECT_EQ(events, (std::vector<std::string>{"Loaded:inter", "Expired:inter"}));

    events.clear();
    Sdk().RequestRewardedVideo("reward", "", "", 0, 0, "");
    RunSeconds(0.1);
    // The show comes well within the 5 s, and the wait after it runs well past them, so an expiry
    // timer left running would be noticed.
    Sdk().ShowRewardedVideo("reward");
    RunSeconds(10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Expired:reward"), 0)
        << "a shown ad does not expire";
}

TEST_F(SdkMediationTest, ShowsEndAsScripted) {
    struct Case {
        std::string outcome;
        std::vector<std::string> interstitial;  // events after Loaded
        std::vector<std::string> rewarded;
    };
    // One outcome is applied to both ad kinds. A failed show of an interstitial arrives through
    // the same event as a failed load, while rewarded videos have a separate one. "unreported"
    // closes without ever saying it was shown, and "never" sends nothing at all.
    const std::vector<Case> cases = {
        {"dismissed",
         {"Shown:inter", "Dismissed:inter"},
         {"Shown:reward", "Reward:reward", "Closed:reward"}},
        {"noReward", {"Shown:inter", "Dismissed:inter"}, {"Shown:reward", "Closed:reward"}},
        {"failedToPlay",
         {"Failed(Ad failed to play):inter"},
         {"FailedToPlay(Ad failed to play):reward"}},
        {"unreported", {"Dismissed:inter"}, {"Closed:reward"}},
        {"never", {}, {}},
    };
    for (const auto& c : cases) {
        // Starts each case without the ads, listeners and shows of the one before, which matters
        // most for shows that do not end.
        World::Reset();
        events.clear();
        sdk::Script::Set(
            {{"mediation", {{"loadLatency", 0}, {"showDuration", 3}, {"show", c.outcome}}}});
        StartSdk();
        Listen();
        Sdk().RequestInterstitial("inter", "", "");
        Sdk().RequestRewardedVideo("reward", "", "", 0, 0, "");
        RunSeconds(0.1);
        // Both kinds must be loaded before the list is cleared; from then on it holds only what
        // the shows send.
        ASSERT_EQ(events.size(), 2u);
        events.clear();
        Sdk().ShowInterstitial("inter");
        EXPECT_FALSE(Sdk().IsInterstitialReady("inter")) << "a show takes the ad";
        RunSeconds(2.9);
        // Taken at 2.9 s of a 3 s show. For "dismissed" only Shown may have arrived by then;
        // Dismissed has to be there at 3.1 s.
        const size_t early = events.size();
        RunSeconds(0.2);
        EXPECT_EQ(events, c.interstitial) << c.outcome;
        if (c.outcome == "dismissed") EXPECT_EQ(early, 1u) << "dismissed only after 3 s";
        events.clear();
        // Uses the rewarded ad loaded at the start of the case, which has stayed ready while the
        // interstitial was showing.
        Sdk().ShowRewardedVideo("reward");
        RunSeconds(3.1);
        EXPECT_EQ(events, c.rewarded) << c.outcome;
    }
}

TEST_F(SdkMediationTest, ScriptedShowsComeFirstAndAnAdThatIsNotReadyFailsToShow) {
    // The "shows" list has one entry. Once it is used, later shows take the default outcome, which
    // gives the reward.
    sdk::Script::Set(
        {{"mediation", {{"loadLatency", 0}, {"showDuration", 0}, {"shows", {"noReward"}}}}});
    StartSdk();
    Listen();
    // Nothing is loaded yet, so this show fails. It does not use up the scripted entry: the first
    // real show below still goes without its reward.
    Sdk().ShowRewardedVideo("reward");
    World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"FailedToPlay(Ad not ready):reward"}));
    for (int i = 0; i < 2; ++i) {
        events.clear();
        Sdk().RequestRewardedVideo("reward", "", "", 0, 0, "");
        RunSeconds(0.1);
        Sdk().ShowRewardedVideo("reward");
        RunSeconds(0.1);
        // The loop index is also the expected number of rewards: 0 for the scripted "noReward"
        // show, 1 for the default one after it.
        EXPECT_EQ(std::count(events.begin(), events.end(), "Reward:reward"), i) << i;
    }
}

TEST_F(SdkMediationTest, BannersAreCreatedRefreshedHiddenShownAndDestroyed) {
    // The first load is answered at 0.5 s. The refresh starts 10 s after that and is answered at
    // about 11.0 s, before the check at 11.1 s, with the second scripted outcome, the failure.
    sdk::Script::Set({{"mediation",
                       {{"loadLatency", 0.5},
                        {"bannerRefresh", 10},
                        {"bannerHeight", 60},
                        {"units", {{"banner", {{"loads", {"fill", "fail"}}}}}}}}});
    engine::LogCapture capture;
    StartSdk();
    Listen();
    Sdk().RequestBanner("banner", sdk::BannerPosition::BottomCenter, {320, 50}, "k", "");
    RunSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"BannerLoaded(60):banner"}));
    RunSeconds(10.5);
    EXPECT_EQ(events.back(), "BannerFailed(No fill):banner") << "loaded again 10 s later";

    Sdk().HideBanner("banner");
    // Long enough for two refreshes of a visible banner, so a timer that kept running would add
    // events.
    RunSeconds(25);
    EXPECT_EQ(events.size(), 2u) << "a hidden banner is not refreshed";
    Sdk().ShowBanner("banner");
    RunSeconds(10);
    EXPECT_EQ(events.size(), 3u) << "visible again: the refresh goes on";

    Sdk().SetBannerAutoRefresh("banner", false);
    RunSeconds(25);
    EXPECT_EQ(events.size(), 3u);
    // This load still has its 0.5 s latency ahead when the banner is destroyed on the next line,
    // so its answer must be dropped.
    Sdk().RefreshBanner("banner", "new", "");
    Sdk().DestroyBanner("banner");
    RunSeconds(25);
    EXPECT_EQ(events.size(), 3u) << "a destroyed banner answers nothing";
    // Refreshing a banner that no longer exists only logs a warning; no failure event is sent.
    Sdk().RefreshBanner("banner", "new", "");
    RunSeconds(1);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(capture.Contains("no banner view to refresh"));
}

TEST_F(SdkMediationTest, ImpressionDataArrivesOnTheBackgroundThread) {
    sdk::Script::Set({{"mediation", {{"loadLatency", 0}, {"revenue", 0.25}}}});
    StartSdk();
    // The listener adds to the list on the background thread while the test reads it on the main
    // thread, so both sides take this lock.
    std::mutex mutex;
    std::vector<json> impressions;
    // Starts as true and can only be cleared, so it would also stay true if no listener ran. The
    // check for two impressions is what gives it meaning.
    std::atomic<bool> offMain{true};
    const std::thread::id mainThread = std::this_thread::get_id();
    const int listener =
        Sdk().AddImpressionListener([&](const std::string& unit, const std::string& text) {
            if (std::this_thread::get_id() == mainThread) offMain = false;
            std::lock_guard<std::mutex> lock(mutex);
            json impression = json::parse(text);
            impression["unit"] = unit;
            impressions.push_back(impression);
        });
    Sdk().RequestInterstitial("inter", "", "");
    // A banner reports its impression once it has loaded, an interstitial only when shown. That
    // puts the banner first in the list, although it was requested second.
    Sdk().RequestBanner("banner", sdk::BannerPosition::BottomCenter, {320, 50}, "", "");
    RunSeconds(0.1);
    Sdk().ShowInterstitial("inter");
    RunSeconds(0.1);
    // Lets the queued background work finish before the results are read; otherwise the count
    // would depend on thread timing.
    sdk::Scheduler::DrainBackground();
    {
        // The block ends this lock before the second round. The mutex is not recursive, so the
        // main thread must not still hold it when it locks again at the end.
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(impressions.size(), 2u);
        EXPECT_EQ(impressions[0]["adunit_format"], "Banner");
        EXPECT_EQ(impressions[1]["adunit_id"], "inter");
        EXPECT_EQ(impressions[1]["unit"], "inter");
        EXPECT_EQ(impressions[1]["adunit_format"], "Fullscreen");
        EXPECT_EQ(impressions[1]["publisher_revenue"], 0.25);
        EXPECT_EQ(impressions[1]["currency"], "USD");
    }
    EXPECT_TRUE(offMain);
    EXPECT_EQ(sdk::Record::Calls("mediation").back(), "Impression");

    Sdk().RemoveImpressionListener(listener);
    // The first show used up the ad, so a new one has to be loaded; without it the second show
    // would fail and prove nothing about the removed listener.
    Sdk().RequestInterstitial("inter", "", "");
    RunSeconds(0.1);
    Sdk().ShowInterstitial("inter");
    RunSeconds(0.1);
    sdk::Scheduler::DrainBackground();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(impressions.size(), 2u);
}

TEST_F(SdkMediationTest, AScriptedSessionIsRecordedCallByCallAndAResetStartsAfresh) {
    // The load is answered at 0.2 s, within the 0.3 s wait, and the show then lasts 1 s. The two
    // waits after it, 0.1 s and 1 s, carry it past its end.
    sdk::Script::Set({{"mediation", {{"loadLatency", 0.2}, {"showDuration", 1}}}});
    int initialised = 0;
    Sdk().OnSdkInitialized.Subscribe([&] { ++initialised; });
    StartSdk();
    Sdk().RequestRewardedVideo("reward", "", "", Mediation::kNoLocation, Mediation::kNoLocation,
                               "");
    RunSeconds(0.3);
    Sdk().ShowRewardedVideo("reward");
    RunSeconds(0.1);
    // The impression is recorded from background work. Draining here, while the video is still
    // showing, fixes its place before the reward and the close in the list below.
    sdk::Scheduler::DrainBackground();
    RunSeconds(1);
    EXPECT_EQ(sdk::Record::Calls("mediation"),
              (std::vector<std::string>{"InitializeSdk", "Initialized", "LoadPlugins",
                                        "RequestRewardedVideo", "RewardedVideoLoaded",
                                        "ShowRewardedVideo", "RewardedVideoShown", "Impression",
                                        "RewardedVideoReceivedReward", "RewardedVideoClosed"}));
    const json request = sdk::Record::Lines()[3];
    // The "no location" value is recorded as it was passed, not left out or replaced.
    EXPECT_EQ(request["latitude"], Mediation::kNoLocation);
    EXPECT_EQ(request["customerId"], "");

    World::Reset();
    // The reset drops the subscribers, so the counter above can no longer change and stays at 1.
    EXPECT_EQ(Sdk().OnSdkInitialized.Count(), 0);
    Sdk().RequestInterstitial("inter", "", "");
    // The reset also forgets the initialisation and the plug-ins, so a unit that had them before
    // now fails its load.
    RunSeconds(1.1);
    EXPECT_EQ(sdk::Record::Calls("mediation").back(), "InterstitialFailed")
        << "not initialised after a reset";
    EXPECT_EQ(initialised, 1);
}

}  // namespace
