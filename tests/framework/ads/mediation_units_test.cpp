// The mediation units: the interstitial's 5 s and the rewarded video's 60 s show time-outs and
// late answers, the back-off of failed loads, what hiding and destroying stop, expiry, other
// units' events, and which units count as plain.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/core/time.h"
#include "framework/ads/mediation_banner.h"
#include "framework/ads/mediation_interstitial.h"
#include "framework/ads/mediation_rewarded.h"
#include "sdk/mediation.h"

namespace {

using nlohmann::json;

// The tests script how the SDK loads and shows ads, let virtual time pass with RunSeconds, then
// check callbacks, log lines and recorded SDK calls. Many waits stop just before or after the
// moment of interest, so a changed time-out or latency has to be carried into them.
class MediationUnitsTest : public adstest::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // With no delays and no level threshold, pacing is not what holds back a show, and a unit
        // can be shown as soon as it has loaded.
        settings->timeBeforeFirstInterstitial = 0;
        settings->levelsBeforeFirstInterstitial = 0;
        settings->delayBetweenRewardedVideoAndInterstitial = 0;
        settings->interstitialFrequency = 0;
    }

    // Started, with a loaded interstitial.
    void Ready() {
        // Tests that script the SDK do so before calling this, so the first load already runs
        // under their script. A failed ASSERT leaves only this helper; the calling test still runs
        // on.
        MakeService();
        StartAds();
        interstitial->Fetch();
        RunSeconds(1.1);
        ASSERT_TRUE(service->HasInterstitial());
    }

    // Unscaled times of the recorded mediation calls of that name.
    static std::vector<double> TimesOf(const std::string& call) {
        std::vector<double> times;
        for (const auto& line : sdk::Record::Lines())
            if (line["sdk"] == "mediation" && line["call"] == call)
                times.push_back(line["time"].get<double>());
        return times;
    }

    // Whole seconds between consecutive times, less the given answer latency.
    static std::vector<int> Gaps(const std::vector<double>& times, double latency) {
        // Fewer than two times give no gaps. Rounding absorbs the frame steps: requests at 2.0 and
        // 3.52 with a latency of 0.5 differ by 1.02 after the subtraction and count as 1.
        std::vector<int> gaps;
        for (size_t i = 1; i < times.size(); ++i)
            gaps.push_back(static_cast<int>(std::lround(times[i] - times[i - 1] - latency)));
        return gaps;
    }

    // Compares the whole message, so the expected text must start with the unit's prefix below.
    int Count(const std::string& tag, const std::string& message) const {
        int n = 0;
        for (const auto& m : Messages(tag))
            if (m == message) ++n;
        return n;
    }

    const std::string kInterstitialLine =
        "InterstitialAd - Mediation: AdMediation - AdUnit: inter - ";
    const std::string kRewardedLine =
        "RewardedVideoAd - Mediation: AdMediation - AdUnit: reward - ";
};

TEST_F(MediationUnitsTest, AnInterstitialNeverReportedShownCompletesAfterFiveSeconds) {
    sdk::Script::Set({{"mediation", {{"show", "never"}}}});
    Ready();
    int answers = 0;
    service->ShowInterstitial("p", [&] { ++answers; });
    // 4.9 s and then 5.1 s in all bracket the 5 s limit.
    RunSeconds(4.9);
    EXPECT_EQ(answers, 0);
    RunSeconds(0.2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Count("InterstitialAd", kInterstitialLine + "Interstitial show timeout: True"), 1);
    EXPECT_EQ(Count("InterstitialAd",
                    kInterstitialLine + "Interstitial forced to complete after timeout"),
              1);
    // The load wait of 1.1 s and the 5 s time-out put the forced completion past 6 s, so the
    // pacing time is taken at the completion and not at the show.
    EXPECT_GT(service->displayConditions()->lastInterstitialTime, 6) << "the pacing was reset";
    RunSeconds(10);
    EXPECT_EQ(answers, 1);
}

TEST_F(MediationUnitsTest, ACloseAfterAForcedCompletionIsIgnored) {
    // Here the SDK never reports the show but does report the close, 8 s in: the time-out
    // completes the show at 5 s and the close arrives 3 s too late.
    sdk::Script::Set({{"mediation", {{"show", "unreported"}, {"showDuration", 8}}}});
    Ready();
    int answers = 0;
    service->ShowInterstitial("p", [&] { ++answers; });
    RunSeconds(5.1);
    EXPECT_EQ(answers, 1);
    // Taken after the forced completion, so a fetch which that completion started is already
    // counted and only a further one would fail the test.
    const int requests = SdkCalls("RequestInterstitial");
    RunSeconds(3);
    ASSERT_EQ(SdkCalls("InterstitialDismissed"), 1) << "the SDK reported the close late";
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(SdkCalls("RequestInterstitial"), requests) << "no second completion, no refetch";
}

TEST_F(MediationUnitsTest, AShownInterstitialWaitsForItsCloseAndEachShowHasItsOwnTimeout) {
    sdk::Script::Set(
        {{"mediation", {{"shows", {"dismissed", "dismissed", "never"}}, {"showDuration", 7}}}});
    Ready();
    int answers = 0;
    service->ShowInterstitial("p", [&] { ++answers; });
    RunSeconds(5.1);
    EXPECT_EQ(Count("InterstitialAd", kInterstitialLine + "Interstitial show timeout: False"), 1);
    EXPECT_EQ(answers, 0) << "reported shown: the time-out does not complete it";
    RunSeconds(2);
    EXPECT_EQ(answers, 1);

    // Only the duration changes. The list is given in full because the first show has used its
    // first entry; the two shows below take the second and third.
    sdk::Script::Set(
        {{"mediation", {{"shows", {"dismissed", "dismissed", "never"}}, {"showDuration", 1}}}});
    RunSeconds(1.1);
    ASSERT_TRUE(service->HasInterstitial());
    service->ShowInterstitial("p", [&] { ++answers; });
    RunSeconds(1.1);
    EXPECT_EQ(answers, 2) << "closed after 1 s; its time-out is cancelled";
    RunSeconds(1.1);
    ASSERT_TRUE(service->HasInterstitial());
    service->ShowInterstitial("p", [&] { ++answers; });
    // The second show began about 2.2 s before this one, so its 5 s time-out, if still running,
    // would fire some 2.8 s into this show. Checking at 4.5 s catches that, and 5.1 s reaches this
    // show's own limit.
    RunSeconds(4.5);
    EXPECT_EQ(answers, 2) << "the previous show's time-out does not end this one";
    RunSeconds(0.6);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Count("InterstitialAd",
                    kInterstitialLine + "Interstitial forced to complete after timeout"),
              1);
}

TEST_F(MediationUnitsTest, ARewardedVideoTheSdkNeverAnswersEndsNotRewardedAfterSixtySeconds) {
    sdk::Script::Set({{"mediation", {{"units", {{"reward", {{"show", "never"}}}}}}}});
    MakeService();
    StartAds();
    rewarded->Fetch();
    RunSeconds(1.1);
    ASSERT_TRUE(service->HasRewardedVideo());
    std::vector<bool> answers;
    service->ShowRewarded("p", [&](bool rewarded) { answers.push_back(rewarded); });
    // The time-out must count unscaled time; at scale 0 a timer on game time would never end the
    // show.
    engine::Time::SetTimeScale(0);  // the game waits behind the video
    RunSeconds(59.9);
    EXPECT_TRUE(answers.empty());
    RunSeconds(0.2);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(Count("RewardedVideoAd", kRewardedLine + "The SDK did not answer the show within "
                                                       "60 s; it ends not rewarded"),
              1);
    RunSeconds(120);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(service->HasRewardedVideo()) << "the next video was fetched";
}

TEST_F(MediationUnitsTest, AnswersToARewardedShowThatTimedOutAreIgnoredAndTheNextShowHasItsOwn) {
    // The time-out ends the show at 60 s, and the reward and close follow at 70 s, inside the
    // second wait.
    sdk::Script::Set({{"mediation", {{"showDuration", 70}}}});
    MakeService();
    StartAds();
    rewarded->Fetch();
    RunSeconds(1.1);
    std::vector<bool> answers;
    service->ShowRewarded("p", [&](bool rewarded) { answers.push_back(rewarded); });
    RunSeconds(60.1);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    RunSeconds(10);
    ASSERT_EQ(SdkCalls("RewardedVideoClosed"), 1) << "the SDK rewarded and closed late";
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(Logged("RewardedVideoAd", kRewardedLine +
                                              "OnRewardedVideoReceivedRewardEvent after the show "
                                              "had timed out; ignored"));
    EXPECT_TRUE(Logged("RewardedVideoAd",
                       kRewardedLine + "OnRewardedVideoClosedEvent after the show had timed out; "
                                       "ignored"));
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"OnRewardedShown(p)"}))
        << "a late reward is not reported";

    sdk::Script::Set({{"mediation", {{"showDuration", 50}}}});
    ASSERT_TRUE(service->HasRewardedVideo());
    service->ShowRewarded("p", [&](bool rewarded) { answers.push_back(rewarded); });
    RunSeconds(50.1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "answered in time";
    // 110 s after the show began, a time-out left running would have added a second answer.
    RunSeconds(60);
    EXPECT_EQ(answers.size(), 2u) << "its time-out was cancelled";
}

TEST_F(MediationUnitsTest, FailedLoadsRetryAfterZeroOneTwoFourEightSixteenSecondsUntilOneLoads) {
    // Loads one to seven fail, the eighth fills and the next three fail. A request follows the one
    // before it by the 0.5 s answer plus the back-off, so the eighth goes out 3.5 + 47 = 50.5 s
    // after the first, within the 60 s run. The seventh gap is 16 again because the delay stops
    // growing there.
    const json loads = {"fail", "fail", "fail", "fail", "fail", "fail",
                        "fail", "fill", "fail", "fail", "fail"};
    sdk::Script::Set(
        {{"mediation", {{"loadLatency", 0.5}, {"units", {{"inter", {{"loads", loads}}}}}}}});
    MakeService();
    StartAds();
    interstitial->Fetch();
    RunSeconds(60);
    std::vector<double> requests = TimesOf("RequestInterstitial");
    ASSERT_GE(requests.size(), 8u);
    EXPECT_EQ(Gaps({requests.begin(), requests.begin() + 8}, 0.5),
              (std::vector<int>{0, 1, 2, 4, 8, 16, 16}));
    ASSERT_TRUE(service->HasInterstitial()) << "the eighth load filled";

    // Using up the loaded ad starts the next fetch. Requests nine to eleven fail and the twelfth
    // ends the series, so exactly twelve in all also shows that no retry follows a load that
    // filled.
    service->ForceToShowInterstitial(nullptr);
    RunSeconds(40);
    requests = TimesOf("RequestInterstitial");
    ASSERT_EQ(requests.size(), 12u);
    EXPECT_EQ(Gaps({requests.begin() + 8, requests.end()}, 0.5), (std::vector<int>{0, 1, 2}))
        << "the successful load started the sequence again";
}

TEST_F(MediationUnitsTest, HidingOrDestroyingAUnitStopsItsRetries) {
    sdk::Script::Set({{"mediation", {{"fillRate", 0}, {"loadLatency", 0.5}}}});
    MakeService();
    StartAds();
    service->ShowBanner();
    interstitial->Fetch();
    rewarded->Fetch();
    RunSeconds(1.2);
    ASSERT_GE(SdkCalls("RequestBanner"), 2) << "the first retry comes at once";
    service->HideBanner();
    service->DestroyAds();
    // The baselines are read after both calls, so only later requests count. The 60 s wait is far
    // longer than the 16 s at which the back-off stops growing, so a surviving retry would show
    // up.
    const int banners = SdkCalls("RequestBanner");
    const int interstitials = SdkCalls("RequestInterstitial");
    const int videos = SdkCalls("RequestRewardedVideo");
    RunSeconds(60);
    EXPECT_EQ(SdkCalls("RequestBanner"), banners);
    EXPECT_EQ(SdkCalls("RequestInterstitial"), interstitials);
    EXPECT_EQ(SdkCalls("RequestRewardedVideo"), videos);
}

TEST_F(MediationUnitsTest, AnExpiredAdIsMarkedNotLoadedAndFetchedAgain) {
    sdk::Script::Set({{"mediation", {{"units", {{"reward", {{"expireAfter", 3}}}}}}}});
    MakeService();
    StartAds();
    std::vector<bool> availability;
    service->OnRewardedAvailabilityChanged.Subscribe(
        [&](bool loaded) { availability.push_back(loaded); });
    rewarded->Fetch();
    RunSeconds(1.1);
    ASSERT_TRUE(service->HasRewardedVideo());
    // The video loads within 1.1 s and expires 3 s later, so at 4.1 s the replacement is requested
    // but not yet there. One more second completes it, well before it could expire in turn.
    RunSeconds(3);
    EXPECT_EQ(SdkCalls("RewardedVideoExpired"), 1);
    EXPECT_EQ(SdkCalls("RequestRewardedVideo"), 2);
    EXPECT_FALSE(service->HasRewardedVideo()) << "fetching again";
    RunSeconds(1);
    EXPECT_TRUE(service->HasRewardedVideo());
    EXPECT_EQ(availability, (std::vector<bool>{true, false, true}));
}

TEST_F(MediationUnitsTest, EventsOfAnotherUnitNeverTouchAUnit) {
    Ready();
    rewarded->Fetch();
    RunSeconds(1.1);
    int answers = 0;
    std::vector<bool> rewards;
    service->ShowInterstitial("p", [&] { ++answers; });
    service->ShowRewarded("r", [&](bool r) { rewards.push_back(r); });
    // The variable hides the namespace of the same name, but a name before :: is looked up without
    // regard to variables, so sdk::Mediation still resolves.
    sdk::Mediation& sdk = sdk::Mediation::Get();
    sdk.OnInterstitialDismissed.Invoke("other");
    sdk.OnInterstitialFailed.Invoke("other", "x");
    sdk.OnRewardedVideoReceivedReward.Invoke("other", "Reward", 1);
    sdk.OnRewardedVideoClosed.Invoke("other");
    sdk.OnBannerLoaded.Invoke("other", 90);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(banner->OnAdShown.Count(), 1) << "still subscribed, never raised";
    EXPECT_TRUE(analytics->calls.empty());
    // The units' own closes now arrive and are answered, which shows that the foreign events were
    // ignored because of their unit and not because nobody was listening.
    RunSeconds(2.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(rewards, std::vector<bool>{true});
}

// A tester made from a plain unit.
class TesterInterstitial : public Lumoworks::Framework::Ads::MediationInterstitial {
  public:
    using MediationInterstitial::MediationInterstitial;
};

TEST_F(MediationUnitsTest, OnlyThePlainUnitsThemselvesArePlain) {
    MakeService();
    EXPECT_TRUE(banner->isPlain());
    EXPECT_TRUE(interstitial->isPlain());
    EXPECT_TRUE(rewarded->isPlain());
    // TesterInterstitial adds nothing but the inherited constructors, so a derived unit stops
    // being plain without overriding anything.
    TesterInterstitial tester(analytics, "tester", true);
    EXPECT_FALSE(tester.isPlain());
}

}  // namespace
