// The service over the ad-mediation SDK: the 8 s initialisation race, consent, what a late
// initialisation catches up with, the game-ready load schedule, skipped empty unit ids and the
// impression data on the SDK's background thread.

#include "framework/ads/mediation_handler.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads_fixture.h"
#include "sdk/mediation.h"
#include "sdk/scheduler.h"

namespace {

using nlohmann::json;

// Runs the service against a scripted SDK and reads the outcome from recorded calls, log lines and
// the completion counter. Init starts the SDK and a timeout together and reports completion once,
// whichever comes first; consent and the banner wish given before the SDK is ready are kept and
// passed on when it is. GameReadyToStart then shows the banner and fetches the other units in
// steps. The script has to be set before Init, and the order and times of the records depend on
// frames being run.
class MediationHandlerTest : public adstest::AdsTest {
  protected:
    // Unscaled time of the first recorded mediation call of that name; -1 when none.
    static double TimeOf(const std::string& call, int occurrence = 0) {
        // The counter drops only on matching records because the tests before it cut the condition
        // short; occurrence 0 gives the first match and 1 the second.
        for (const auto& line : sdk::Record::Lines())
            if (line["sdk"] == "mediation" && line["call"] == call && occurrence-- == 0)
                return line["time"].get<double>();
        return -1;
    }

    static json LastCall(const std::string& call) {
        // When no such call was recorded the result stays null, which equals none of the expected
        // field values.
        json found;
        for (const auto& line : sdk::Record::Lines())
            if (line["sdk"] == "mediation" && line["call"] == call) found = line;
        return found;
    }
};

TEST_F(MediationHandlerTest, InitialisationCompletesOnceAtTheSdkOrTheEightSecondTimeout) {
    struct Case {
        json script;
        double completedAt;
        bool sdkInitialised;
    };
    // The SDK answers in time, not at all, or 1 s after the timeout. Completion comes at 2 s, 8 s
    // and 8 s, but the SDK still counts as initialised in the third row.
    const std::vector<Case> cases = {
        {{{"mediation", {{"initDelay", 2}}}}, 2, true},
        {{{"mediation", {{"initializes", false}}}}, 8, false},
        {{{"mediation", {{"initDelay", 9}}}}, 8, true},
    };
    for (const auto& c : cases) {
        // The old service and units have to go before the reset, since they hold on to the SDK of
        // the world being cleared.
        DropService();
        engine::World::Reset();
        sdk::Script::Set(c.script);
        capture.Clear();
        initCompleted = 0;
        MakeService();
        service->Init([this] { ++initCompleted; });
        // The checks 0.05 s before and after the expected moment pin the completion down to a
        // tenth of a second.
        RunSeconds(c.completedAt - 0.05);
        EXPECT_EQ(initCompleted, 0) << c.script;
        RunSeconds(0.1);
        EXPECT_EQ(initCompleted, 1) << c.script;
        // This line is logged once in every row, also when the SDK was first, so it does not tell
        // which side completed the start.
        EXPECT_EQ(capture.Count("Completed by Timeout!"), 1) << c.script;
        RunSeconds(10);
        EXPECT_EQ(initCompleted, 1) << c.script;
        EXPECT_EQ(service->completedReturned, true);
        // The second line appears where both answers arrive, at 2 s and 8 s or at 8 s and 9 s, and
        // is missing where the SDK stays silent.
        EXPECT_EQ(capture.Count("Completed by Timeout but Game is already fetched!"),
                  c.sdkInitialised ? 1 : 0)
            << c.script;
        EXPECT_EQ(service->isSdkInitialized(), c.sdkInitialised) << c.script;
        // Loading the plugins follows the SDK's own initialisation and not the completion, so it
        // also happens after a timeout.
        EXPECT_EQ(SdkCalls("LoadPlugins"), c.sdkInitialised ? 1 : 0) << c.script;
    }
}

TEST_F(MediationHandlerTest, ConsentIsAskedWhenTheSdkWantsADialogAndTheRulesApply) {
    struct Case {
        bool dialog;
        std::optional<bool> applies;
        bool ask;
    };
    const std::vector<Case> cases = {{true, true, true},
                                     {true, false, false},
                                     {true, std::nullopt, false},
                                     {false, true, false}};
    // One service, never initialised, serves all rows: the answer is taken from the SDK at each
    // call.
    MakeService();
    for (const auto& c : cases) {
        json mediation = {{"consentDialog", c.dialog}};
        // With no value the key is left out, so the SDK cannot tell whether the rules apply; the
        // service then does not ask.
        if (c.applies) mediation["gdprApplies"] = *c.applies;
        sdk::Script::Set({{"mediation", mediation}});
        EXPECT_EQ(service->ShouldShowConsent(), c.ask) << mediation;
    }
}

TEST_F(MediationHandlerTest, WithoutTheSdkConsentIsStoredAndTheBannerOnlyWished) {
    sdk::Script::Set({{"mediation", {{"initializes", false}}}});
    MakeService();
    service->Init([this] { ++initCompleted; });
    // This runs just past the 8 s timeout, so the game goes on without an SDK.
    RunSeconds(8.1);
    service->SetConsent(true);
    service->GameReadyToStart().Forget();
    RunSeconds(5);
    EXPECT_EQ(SdkCalls("GrantConsent"), 0);
    EXPECT_EQ(SdkCalls("RequestBanner"), 0);
    // The wish and the showing are kept apart: the banner is wanted, but no request may reach an
    // SDK that has not started.
    EXPECT_TRUE(service->bannerShouldShow());
    EXPECT_FALSE(service->IsBannerShowing());
}

TEST_F(MediationHandlerTest, ALateInitialisationPassesTheStoredConsentAndShowsTheWishedBanner) {
    struct Case {
        bool consent;
        std::string call;
    };
    for (const Case& c : {Case{true, "GrantConsent"}, Case{false, "RevokeConsent"}}) {
        DropService();
        engine::World::Reset();
        sdk::Script::Set({{"mediation", {{"initDelay", 12}}}});
        MakeService();
        service->Init([this] { ++initCompleted; });
        RunSeconds(8.1);
        service->SetConsent(c.consent);
        service->GameReadyToStart().Forget();
        // The clock is at 11.1 s here, before the SDK's 12 s, and one more second takes it to 12.1
        // s.
        RunSeconds(3);
        EXPECT_EQ(SdkCalls(c.call), 0);
        RunSeconds(1);
        // Revoked consent has to be passed on as well; a stored "no" is not the same as no answer.
        EXPECT_EQ(SdkCalls(c.call), 1) << "passed on once the SDK has initialised";
        EXPECT_EQ(SdkCalls("RequestBanner"), 1);
        EXPECT_TRUE(service->IsBannerShowing());
    }
}

TEST_F(MediationHandlerTest, ConsentAfterInitialisationGoesStraightToTheSdk) {
    MakeService();
    StartAds();
    service->SetConsent(true);
    service->SetConsent(false);
    const auto calls = sdk::Record::Calls("mediation");
    // Only the last two calls are compared, as the SDK's start has already left records of its
    // own.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"GrantConsent", "RevokeConsent"}));
}

TEST_F(MediationHandlerTest, GameReadyShowsTheBannerThenFetchesAfterOneAndThreeMoreSeconds) {
    MakeService();
    StartAds();
    // The delays are measured from this moment, because the start-up has already used part of the
    // clock.
    const double ready = engine::Time::unscaledTimeAsDouble();
    service->GameReadyToStart().Forget();
    RunSeconds(5);
    // The second wait begins after the first, so the rewarded fetch comes at 1 + 3 = 4 s. The
    // tolerances allow for a call landing on the next frame.
    EXPECT_NEAR(TimeOf("RequestBanner") - ready, 0, 0.02);
    EXPECT_NEAR(TimeOf("RequestInterstitial") - ready, 1, 0.05);
    EXPECT_NEAR(TimeOf("RequestRewardedVideo") - ready, 4, 0.05);
    const json request = LastCall("RequestRewardedVideo");
    EXPECT_EQ(request["latitude"], 99999);
    EXPECT_EQ(request["longitude"], 99999);
    EXPECT_EQ(request["keywords"], "");
    EXPECT_EQ(LastCall("RequestBanner")["position"], "BottomCenter");
    EXPECT_EQ(LastCall("RequestBanner")["width"], 320);
    EXPECT_EQ(LastCall("RequestBanner")["height"], 50);
    EXPECT_TRUE(service->HasInterstitial());
    EXPECT_TRUE(service->HasRewardedVideo());
}

TEST_F(MediationHandlerTest, EmptyUnitIdsAreSkipped) {
    MakeService(Ids("", "inter", ""));
    StartAds();
    EXPECT_EQ(LastCall("LoadPlugins")["banner"], json::array());
    // An empty id reaches the SDK as an empty list, not as a list with an empty text.
    EXPECT_EQ(LastCall("LoadPlugins")["interstitial"], json({"inter"}));
    EXPECT_EQ(LastCall("LoadPlugins")["rewarded"], json::array());
    service->GameReadyToStart().Forget();
    RunSeconds(5);
    EXPECT_EQ(SdkCalls("RequestBanner"), 0);
    // The units left out do not stop the schedule; the interstitial is still fetched.
    EXPECT_EQ(SdkCalls("RequestInterstitial"), 1);
    EXPECT_EQ(SdkCalls("RequestRewardedVideo"), 0);
}

TEST_F(MediationHandlerTest, ImpressionDataReachesAnalyticsFromTheBackgroundThread) {
    settings->timeBeforeFirstInterstitial = 0;
    settings->levelsBeforeFirstInterstitial = 0;
    settings->delayBetweenRewardedVideoAndInterstitial = 0;
    sdk::Script::Set({{"mediation", {{"revenue", 0.5}}}});
    MakeService();
    StartAds();
    interstitial->Fetch();
    RunSeconds(1.1);
    service->ShowInterstitial("levelcomplete_interstitial", nullptr);
    RunSeconds(0.1);
    // The background work has to finish before the lock below is taken, since the recording hook
    // needs the same mutex and would wait for it.
    sdk::Scheduler::DrainBackground();
    std::lock_guard<std::mutex> lock(analytics->mutex);
    ASSERT_EQ(analytics->impressions.size(), 1u);
    // The hook runs off the main thread, so an analytics implementation has to guard whatever it
    // touches there.
    EXPECT_NE(analytics->impressions[0].second, std::this_thread::get_id());
    const json impression = json::parse(analytics->impressions[0].first);
    EXPECT_EQ(impression["adunit_id"], "inter");
    EXPECT_EQ(impression["publisher_revenue"], 0.5);
}

TEST_F(MediationHandlerTest, TheSdkConfigurationIsCompletedBeforeItStarts) {
    sdk::Script::Set({{"mediation", {{"networks", {{"NetA", {{"app_id", "networkAAppId"}}}}}}}});
    // The asset is registered before the start because the configuration is completed on the way
    // to InitializeSdk.
    engine::Resources::Register(
        "LumoFrameworkSettings",
        {{"AdUnitDetails", {{"InterstitialAdUnit", {{"ios", "i-ios"}, {"android", "i-android"}}}}},
         {"networkAAppId", {{"ios", "a-ios"}, {"android", "a-android"}}}});
    MakeService();
    StartAds();
    const json init = LastCall("InitializeSdk");
    EXPECT_EQ(init["adUnitId"], "i-android");
    // The record lists only the names of a network's keys. The key is still present because
    // networkAAppId has an Android value; an empty one would have removed it.
    EXPECT_EQ(init["networks"]["NetA"], json({"app_id"}));
}

TEST_F(MediationHandlerTest, AGoneServiceAnswersNothing) {
    sdk::Script::Set({{"mediation", {{"initDelay", 2}}}});
    MakeService();
    service->Init([this] { ++initCompleted; });
    service->GameReadyToStart().Forget();
    // The SDK's answer at 2 s, the timeout at 8 s and the fetch schedule are all still pending
    // here, and the 10 s that follow cover them.
    service.reset();
    RunSeconds(10);
    EXPECT_EQ(initCompleted, 0);
    EXPECT_EQ(SdkCalls("LoadPlugins"), 0);
    // The fixture still holds the interstitial unit, so the missing request shows that the
    // schedule ended with the service.
    EXPECT_EQ(SdkCalls("RequestInterstitial"), 0);
}

}  // namespace
