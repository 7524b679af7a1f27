// The ad service over the mediation units: every refusal answers once and tells the rating
// service the moment is free, shown ads answer when they complete, rewarded outcomes, banners,
// the last-ad clock, and the service's own events.

#include "framework/ads/ad_service.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/io/prefs.h"
#include "framework/ads/interstitial_ad_display_conditions.h"

namespace {

using Lumoworks::Framework::Ads::InterstitialAdDisplayConditions;

// The units, settings, rating service and analytics recorder come from the shared ads fixture.
// Settings and the SDK script are mostly arranged first, then MakeService, StartAds and LoadAds
// follow. An answer checked before the next RunSeconds was given within the call itself.
class AdServiceTest : public adstest::AdsTest {
  protected:
    // No pacing: an interstitial may show as soon as one is loaded. (The rewarded clock starts
    // at -1, so the rewarded pause would otherwise hold the first interstitial back.)
    void OpenPacing() {
        settings->timeBeforeFirstInterstitial = 0;
        settings->levelsBeforeFirstInterstitial = 0;
        settings->delayBetweenRewardedVideoAndInterstitial = 0;
    }

    // Loads the interstitial and the rewarded video.
    void LoadAds() {
        interstitial->Fetch();
        rewarded->Fetch();
        // Fetching takes time, and both fetches run side by side, so one wait of 1.1 s covers
        // them.
        RunSeconds(1.1);
    }

    // One "happy" report: the prompt was requested and the count is back at 0. One "unhappy"
    // report: counted, no prompt.
    bool ToldFreeOnce() const {
        return rating->showCount() == 1 && rating->checkToShowRatingCount() == 0;
    }
    bool ToldBusyOnce() const {
        return rating->showCount() == 0 && rating->checkToShowRatingCount() == 1;
    }

    const std::string kTag = Lumoworks::Framework::Ads::MediationHandler::kTag;
};

TEST_F(AdServiceTest, EveryInterstitialRefusalAnswersOnceAndFreesTheMomentForRating) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"ads disabled", [this] { settings->isAdsEnabled = false; },
         "Ads are disabled. Interstitial is not displayed."},
        {"no unit",
         [this] {
             // This case replaces the service the loop has just made. The old service is released
             // before the unit, and both before new ones are built.
             service.reset();
             interstitial.reset();
             MakeService(Ids("banner", "", "reward"));
             StartAds();
         },
         "No registered interstitial ad unit."},
        {"conditions", [this] { settings->timeBeforeFirstInterstitial = 100; },
         "Interstitial ad display conditions are not met."},
        {"not loaded", [] {}, "Interstitial ad is not loaded yet."},
    };
    // A case starts from a new world, cleared preferences, an empty log and a new settings object,
    // so one case's changes do not reach the next. The rating service is kept across the loop, so
    // it is constructed again to take the new settings.
    for (const auto& c : cases) {
        DropService();
        engine::World::Reset();
        engine::PlayerPrefs::DeleteAll();
        lines.clear();
        settings = std::make_shared<LumoFrameworkSettings>();
        OpenPacing();
        rating->Construct(settings);
        rating->Initialize();
        MakeService();
        StartAds();
        // Ads are loaded before arrange runs, so a refusal comes from the case's own reason and
        // not from a missing ad. The last case is about just that missing ad and skips the
        // loading.
        if (c.name != "not loaded") LoadAds();
        c.arrange();
        int answers = 0;
        service->ShowInterstitial("levelcomplete_interstitial", [&] { ++answers; });
        EXPECT_EQ(answers, 1) << c.name;
        EXPECT_TRUE(ToldFreeOnce()) << c.name;
        EXPECT_TRUE(Logged(kTag, c.line)) << c.name;
        // Time enough for a late second answer to show up. INT_MAX is the clock's value while no
        // ad has been stamped, so a refusal does not count as an ad.
        RunSeconds(6);
        EXPECT_EQ(answers, 1) << c.name;
        EXPECT_EQ(service->GetSecondsSinceLastAd(), INT_MAX) << c.name;
        // The answer callback is optional: a refusal has to get by without one.
        service->ShowInterstitial("levelcomplete_interstitial", nullptr);
    }
}

TEST_F(AdServiceTest, AShownInterstitialAnswersWhenItClosesAndResetsThePacing) {
    sdk::Script::Set({{"mediation", {{"showDuration", 2}}}});
    OpenPacing();
    MakeService();
    StartAds();
    LoadAds();
    service->OnGameStarted();
    service->OnGamePlayed();
    ASSERT_EQ(service->displayConditions()->gamesPlayedSinceLastInterstitial, 1);
    int answers = 0;
    service->ShowInterstitial("levelcomplete_interstitial", [&] { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(ToldBusyOnce());
    EXPECT_TRUE(Logged(kTag, "Displaying an interstitial ad ..."));
    // The clock is stamped when the ad starts, not when it closes.
    EXPECT_EQ(service->GetSecondsSinceLastAd(), 0);
    RunSeconds(1);
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"OnInterstitialShown(levelcomplete_interstitial) plain"}));
    EXPECT_EQ(answers, 0);
    // Taken 1 s into an ad that lasts 2 s, so the one further request after the next 1.1 s belongs
    // to the close and not to the start.
    const int requests = SdkCalls("RequestInterstitial");
    RunSeconds(1.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(service->displayConditions()->gamesPlayedSinceLastInterstitial, 0);
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed());
    EXPECT_EQ(SdkCalls("RequestInterstitial"), requests + 1) << "the next one is fetched";
    RunSeconds(6);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdServiceTest, AForcedInterstitialIgnoresThePacingAndTheRatingService) {
    // This would refuse an ordinary interstitial for the first 100 s; the forced one is shown
    // after little more than 1 s.
    settings->timeBeforeFirstInterstitial = 100;
    MakeService();
    int answers = 0;
    service->ForceToShowInterstitial([&] { ++answers; });
    EXPECT_EQ(answers, 1) << "nothing loaded: at once";
    StartAds();
    LoadAds();
    // Now an ad is loaded, so the answer waits for it to close: the count stays at 1 during the
    // show and reaches 2 after 2.1 s.
    service->ForceToShowInterstitial([&] { ++answers; });
    EXPECT_EQ(answers, 1);
    RunSeconds(2.1);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(rating->checkToShowRatingCount(), 0);
    EXPECT_EQ(rating->showCount(), 0);
    EXPECT_EQ(service->GetSecondsSinceLastAd(), INT_MAX) << "a forced one is not stamped";
    // A forced interstitial still counts as the first one displayed, although it leaves the
    // last-ad clock alone.
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed());
}

TEST_F(AdServiceTest, RewardedOutcomesAnswerOnceAndOnlyARewardPausesInterstitials) {
    struct Case {
        std::string show;
        bool rewarded;
        std::vector<std::string> analytics;
    };
    const std::vector<Case> cases = {
        {"dismissed",
         true,
         {"OnRewardedShown(gamefailmenuretry_1_a_rewarded)",
          "OnRewardedComplete(gamefailmenuretry_1_a_rewarded) plain"}},
        {"noReward", false, {"OnRewardedShown(gamefailmenuretry_1_a_rewarded)"}},
        {"failedToPlay", false, {}},
    };
    for (const auto& c : cases) {
        DropService();
        engine::World::Reset();
        analytics->calls.clear();
        // Sets how the next show ends. The script is in place before the service and its units are
        // made for this case.
        sdk::Script::Set({{"mediation", {{"showDuration", 2}, {"show", c.show}}}});
        MakeService();
        StartAds();
        LoadAds();
        std::vector<bool> answers;
        const float before = service->displayConditions()->lastRewardedVideoTime;
        service->ShowRewarded("gamefailmenuretry_1_a_rewarded",
                              [&](bool rewarded) { answers.push_back(rewarded); });
        EXPECT_FALSE(service->HasRewardedVideo()) << c.show;
        // The last-ad clock is stamped as soon as the show is asked for, whatever the outcome:
        // even a video that then fails to play leaves 0 here.
        EXPECT_EQ(service->GetSecondsSinceLastAd(), 0);
        RunSeconds(2.1);
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded}) << c.show;
        EXPECT_EQ(analytics->calls, c.analytics) << c.show;
        const auto& conditions = *service->displayConditions();
        // A reward sets both times to the same moment, so the pause between interstitials starts
        // anew as well. Without a reward both keep their old values, and -1 means that none has
        // been recorded.
        if (c.rewarded) {
            EXPECT_GT(conditions.lastRewardedVideoTime, before);
            EXPECT_EQ(conditions.lastInterstitialTime, conditions.lastRewardedVideoTime);
        } else {
            EXPECT_EQ(conditions.lastRewardedVideoTime, before) << c.show;
            EXPECT_EQ(conditions.lastInterstitialTime, -1) << c.show;
        }
        RunSeconds(1.1);
        EXPECT_TRUE(service->HasRewardedVideo()) << c.show << ": the next one was fetched";
        EXPECT_EQ(answers.size(), 1u) << c.show;
    }
}

TEST_F(AdServiceTest, ARewardedVideoThatIsNotLoadedAnswersFalseAtOnce) {
    MakeService(Ids("banner", "inter", ""));
    std::vector<bool> answers;
    service->ShowRewarded("p", [&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_TRUE(Logged(kTag, "No registered rewarded video ad unit."));
    service.reset();
    // This time the unit exists but nothing has been fetched, so a different check refuses. Both
    // answers arrive without any time passing.
    MakeService();
    service->ShowRewarded("p", [&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_TRUE(Logged(kTag, "Rewarded video ad is not loaded yet."));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(rating->checkToShowRatingCount(), 0) << "rewarded videos do not tell the rating";
    EXPECT_EQ(service->GetSecondsSinceLastAd(), INT_MAX);
}

TEST_F(AdServiceTest, TheBannerIsShownAndHiddenOnceAndItsWishIsKeptUntilInitialisation) {
    MakeService();
    service->ShowBanner();
    EXPECT_TRUE(Logged(kTag, "Banner will show after AdMediation SDK init"));
    EXPECT_TRUE(service->bannerShouldShow());
    // Before initialisation ShowBanner just notes the wish, and this takes it back. No banner is
    // therefore up after StartAds, and the next HideBanner finds nothing to hide.
    service->HideBanner();
    EXPECT_FALSE(service->bannerShouldShow());
    EXPECT_EQ(SdkCalls("RequestBanner"), 0);

    StartAds();
    service->HideBanner();
    EXPECT_TRUE(Logged(kTag, "Banner is not displayed"));
    service->ShowBanner();
    // The second call is answered with a log line alone, so the SDK still sees one request.
    service->ShowBanner();
    EXPECT_TRUE(Logged(kTag, "Banner is already showing"));
    EXPECT_EQ(SdkCalls("RequestBanner"), 1);
    EXPECT_TRUE(service->IsBannerShowing());
    service->HideBanner();
    EXPECT_TRUE(Logged(kTag, "Hiding banner ..."));
    EXPECT_FALSE(service->IsBannerShowing());
    EXPECT_EQ(SdkCalls("DestroyBanner"), 1);

    settings->isAdsEnabled = false;
    service->ShowBanner();
    EXPECT_TRUE(Logged(kTag, "Ads are disabled. Banner is not displayed."));
    EXPECT_FALSE(service->IsBannerShowing());
}

TEST_F(AdServiceTest, UnitEventsReachTheServicesEventsOnceTheSdkHasInitialised) {
    // The banner's first load fills and its refresh after 5 s fails. LoadAds and the 6 s below
    // make 7.1 s, which is long enough for that one refresh and too short for another.
    sdk::Script::Set(
        {{"mediation",
          {{"units", {{"banner", {{"loads", {"fill", "fail"}}}}}}, {"bannerRefresh", 5}}}});
    MakeService();
    std::vector<std::string> events;
    // The listeners are added before StartAds, so that no event from the first loads is missed.
    service->OnInterstitialAvailabilityChanged.Subscribe([&](bool loaded) {
        events.push_back(std::string("interstitial ") + (loaded ? "1" : "0"));
    });
    service->OnRewardedAvailabilityChanged.Subscribe(
        [&](bool loaded) { events.push_back(std::string("rewarded ") + (loaded ? "1" : "0")); });
    service->OnBannerLoaded.Subscribe([&](float height) {
        events.push_back("banner " + std::to_string(static_cast<int>(height)));
    });
    service->OnBannerFailed.Subscribe([&] { events.push_back("banner failed"); });
    StartAds();
    service->ShowBanner();
    LoadAds();
    RunSeconds(6);
    EXPECT_EQ(events, (std::vector<std::string>{"banner 50", "interstitial 1", "rewarded 1",
                                                "banner failed"}));
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"OnBannerRefresh plain"}));
}

TEST_F(AdServiceTest, DestroyingTheAdsDropsTheirListenersAndTheBannerState) {
    MakeService();
    StartAds();
    service->ShowBanner();
    LoadAds();
    int answers = 0;
    service->ForceToShowInterstitial([&] { ++answers; });
    // Called while the forced interstitial is still open. Its pending answer is dropped, not given
    // early, so a caller that waits for the answer would not hear from it again.
    service->DestroyAds();
    EXPECT_FALSE(service->IsBannerShowing());
    EXPECT_EQ(SdkCalls("DestroyBanner"), 1);
    EXPECT_EQ(banner->OnAdShown.Count(), 0);
    EXPECT_EQ(interstitial->OnComplete.Count(), 0);
    EXPECT_EQ(rewarded->OnAvailabilityChanged.Count(), 0);
    RunSeconds(10);
    EXPECT_EQ(answers, 0) << "the destroyed unit's completion listeners are gone";
    // If the banner state had survived DestroyAds, this call would stop at "already showing" and
    // make no second request.
    service->ShowBanner();
    EXPECT_EQ(SdkCalls("RequestBanner"), 2) << "the banner can be shown again";
}

TEST_F(AdServiceTest, GameReportsCountOnlyOnceTheConditionsExist) {
    MakeService();
    // The conditions do not exist until StartAds, so these two reports are lost. That is why the
    // count below is 2 and not 3.
    service->OnGameStarted();
    service->OnGamePlayed();
    EXPECT_EQ(service->displayConditions(), nullptr);
    StartAds();
    service->OnGamePlayed();
    service->OnGamePlayed();
    EXPECT_EQ(service->displayConditions()->gamesPlayedSinceLastInterstitial, 2);
}

TEST_F(AdServiceTest, ACompletionsListenersRunOnceAndListenersAddedMeanwhileWaitForTheNext) {
    MakeService();
    int first = 0, second = 0;
    // Completion listeners are used up by one completion. The inner one is added while the first
    // completion is being handed out, so it has to wait: the first Complete gives first = 1 and
    // second = 0, the next leaves first alone and makes second 1.
    interstitial->OnComplete.Subscribe([&] {
        ++first;
        interstitial->OnComplete.Subscribe([&] { ++second; });
    });
    interstitial->Complete();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    interstitial->Complete();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    std::vector<bool> rewardedFirst, rewardedSecond;
    rewarded->OnComplete.Subscribe([&](bool r) {
        rewardedFirst.push_back(r);
        rewarded->OnComplete.Subscribe([&](bool again) { rewardedSecond.push_back(again); });
    });
    // The same rule with a value: the first listener gets true, and the one it adds gets the false
    // of the second completion, not a repeat of the earlier true.
    rewarded->Complete(true);
    rewarded->Complete(false);
    EXPECT_EQ(rewardedFirst, std::vector<bool>{true});
    EXPECT_EQ(rewardedSecond, std::vector<bool>{false});
}

}  // namespace
