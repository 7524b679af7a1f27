// Header bidding: the SDK's start, the banner's bids and their 20 s refresh feeding the
// mediation banner, hiding, showing again and destroying, and the interstitial's bids.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/io/resources.h"
#include "framework/ads/bidding_ad_handler.h"
#include "framework/ads/bidding_banner.h"
#include "framework/ads/bidding_interstitial.h"

namespace {

using Lumoworks::Framework::Ads::BiddingAdHandler;
using Lumoworks::Framework::Ads::BiddingBanner;
using Lumoworks::Framework::Ads::BiddingInterstitial;
using Lumoworks::Framework::Ads::MediationHandler;
using nlohmann::json;

// Replaces the plain ad units with bidding ones behind a separate service and checks the path from
// a bid to an ad request. A show or fetch makes the bidding unit ask the "bidding" SDK first, and
// the answer then decides the keywords of the request or refresh sent to the "mediation" SDK. Both
// SDKs write to one shared record, which Calls turns into short texts, so the tests compare order
// as well as content. Tests that script SDK answers do so before StartBidding, which has to run
// before the service is used, and the virtual clock then carries the bids along.
class BiddingTest : public adstest::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The bidding units are built with only the mediation ids, so the "hb-banner" seen in the
        // records comes from this asset and not from the settings object.
        engine::Resources::Register(
            "LumoFrameworkSettings",
            {{"BiddingKeys",
              {{"AppId", {{"ios", "app"}, {"android", "app"}}},
               {"BannerId", {{"ios", "hb-banner"}, {"android", "hb-banner"}}},
               {"InterstitialId", {{"ios", "hb-inter"}, {"android", "hb-inter"}}}}}});
        // The interstitial tests show their ad about 2.1 s after the start with no game played,
        // which the default limits of 10 s and 3 games would refuse.
        settings->timeBeforeFirstInterstitial = 0;
        settings->levelsBeforeFirstInterstitial = 0;
        settings->delayBetweenRewardedVideoAndInterstitial = 0;
        settings->BiddingKeys.AppId = Id("app");
    }
    void TearDown() override {
        // The base class drops only its own service and units. These have to go before
        // AdsTest::TearDown ends the world, whose SDK they hold on to.
        biddingService.reset();
        biddingBanner.reset();
        biddingInterstitial.reset();
        AdsTest::TearDown();
    }

    // The service over the bidding banner and interstitial, header bidding and the SDK started.
    void StartBidding() {
        // The handler lives only until this method returns, so the bids made later in a test do
        // not depend on it.
        BiddingAdHandler handler;
        handler.Construct(settings);
        handler.Initialize();
        biddingBanner = std::make_shared<BiddingBanner>(analytics, "banner", true);
        biddingInterstitial = std::make_shared<BiddingInterstitial>(analytics, "inter", true);
        // The rewarded id is empty and its unit null, the same pairing that MakeService keeps for
        // a unit left out.
        biddingService = std::make_unique<MediationHandler>(
            settings, analytics, nullptr, rating, Ids("banner", "inter", ""), biddingBanner,
            biddingInterstitial, nullptr);
        biddingService->Init([] {});
        RunSeconds(0.6);
    }

    // The recorded calls of the SDK with their main fields, e.g. "RequestBanner hb_pb:...".
    static std::vector<std::string> Calls(const std::string& sdkName,
                                          const std::vector<std::string>& names) {
        // Record order is kept across all the names asked for, so one call can check how different
        // SDK calls follow each other.
        std::vector<std::string> out;
        for (const auto& line : sdk::Record::Lines()) {
            if (line["sdk"] != sdkName) continue;
            const std::string call = line["call"];
            if (std::find(names.begin(), names.end(), call) == names.end()) continue;
            std::string text = call;
            // Fields are added in this fixed order and only if the record has them. An empty
            // keywords field still adds its space, giving "RequestBanner ", while a call with none
            // of the fields stays bare, as "HideBanner". A flag is written as JSON, as in
            // "SetAutoRefresh hb-banner true".
            for (const char* field : {"slotId", "keywords", "enabled"})
                if (line.contains(field))
                    text += " " + (line[field].is_string() ? line[field].get<std::string>()
                                                           : line[field].dump());
            out.push_back(text);
        }
        return out;
    }

    std::shared_ptr<BiddingBanner> biddingBanner;
    std::shared_ptr<BiddingInterstitial> biddingInterstitial;
    std::unique_ptr<MediationHandler> biddingService;
};

TEST_F(BiddingTest, TheHandlerStartsTheSdkWithTheAppIdForTheRunningPlatform) {
    BiddingAdHandler handler;
    handler.Construct(settings);
    handler.Initialize();
    json init;
    // The last bidding record wins, so the check below also shows that nothing followed
    // Initialize.
    for (const auto& line : sdk::Record::Lines())
        if (line["sdk"] == "bidding") init = line;
    ASSERT_EQ(init.value("call", ""), "Initialize");
    EXPECT_EQ(init["appId"], "<set>");
    EXPECT_EQ(init["geoLocation"], true);
    EXPECT_EQ(init["richMediaPolicy"], "Mediation");
    EXPECT_EQ(init["testMode"], false);
    EXPECT_EQ(init["logging"], true);
}

TEST_F(BiddingTest, TheFirstBidRequestsTheBannerAndEveryRefreshUpdatesItsKeywords) {
    // Bids are answered in list order: the first fails, and the second wins and brings the
    // keywords.
    sdk::Script::Set({{"bidding", {{"bids", {"fail", "win"}}, {"keywords", "hb_pb:0.80"}}}});
    StartBidding();
    std::vector<float> heights;
    biddingService->OnBannerLoaded.Subscribe([&](float h) { heights.push_back(h); });
    biddingService->ShowBanner();
    RunSeconds(1.5);
    EXPECT_EQ(
        Calls("bidding", {"CreateBannerRequest", "SetAutoRefresh", "Load", "BidFailed"}),
        (std::vector<std::string>{"CreateBannerRequest hb-banner", "SetAutoRefresh hb-banner true",
                                  "Load hb-banner", "BidFailed hb-banner"}));
    // The mediation SDK's own refresh is switched off because the bids set the pace; otherwise the
    // banner could change without a bid's keywords.
    EXPECT_EQ(Calls("mediation", {"RequestBanner", "SetBannerAutoRefresh", "RefreshBanner"}),
              (std::vector<std::string>{"RequestBanner ", "SetBannerAutoRefresh false"}))
        << "a failed bid still requests the banner, without keywords";
    EXPECT_EQ(heights, std::vector<float>{50});
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"OnBannerRefresh not plain"});

    // The clock is now about 22.5 s past ShowBanner, so exactly one 20 s refresh has fallen due
    // and the one at 40 s has not.
    RunSeconds(21);
    EXPECT_EQ(Calls("mediation", {"RequestBanner", "RefreshBanner"}),
              (std::vector<std::string>{"RequestBanner ", "RefreshBanner hb_pb:0.80"}))
        << "20 s later the next bid refreshes the banner with its keywords";
    // A refresh raises OnBannerLoaded again, and it reuses the banner instead of destroying it and
    // requesting another.
    EXPECT_EQ(heights.size(), 2u);
    EXPECT_EQ(SdkCalls("DestroyBanner"), 0);
}

TEST_F(BiddingTest, HidingStopsTheBidsAndShowingAgainMakesTheBannerVisible) {
    StartBidding();
    biddingService->ShowBanner();
    RunSeconds(1.5);
    biddingService->HideBanner();
    EXPECT_EQ(Calls("mediation", {"HideBanner"}), std::vector<std::string>{"HideBanner"});
    // The earlier entry is the "true" from when the request was made, so only the last one tells
    // whether refreshing is off now.
    EXPECT_EQ(Calls("bidding", {"SetAutoRefresh"}).back(), "SetAutoRefresh hb-banner false");
    const int loads = static_cast<int>(Calls("bidding", {"Load"}).size());
    // Three refresh periods of 20 s pass here, so a bid loop still running would add loads.
    RunSeconds(60);
    EXPECT_EQ(static_cast<int>(Calls("bidding", {"Load"}).size()), loads);

    biddingService->ShowBanner();
    RunSeconds(0.5);
    // ShowBanner has to come before RefreshBanner: the old banner appears at once and does not
    // wait for the new bid. The first entry is left over from the first showing.
    const auto calls = Calls("mediation", {"ShowBanner", "RequestBanner", "RefreshBanner"});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].rfind("RequestBanner", 0), 0u);
    EXPECT_EQ(calls[1], "ShowBanner") << "the hidden banner is visible again";
    EXPECT_EQ(calls[2].rfind("RefreshBanner hb_pb:", 0), 0u) << "a new bid refreshes it";
    // Showing again makes a new bid request; the one stopped by hiding is not resumed.
    EXPECT_EQ(static_cast<int>(Calls("bidding", {"CreateBannerRequest"}).size()), 2);
}

TEST_F(BiddingTest, DestroyingTheBannerFreesItEvenWhenHidden) {
    StartBidding();
    biddingService->ShowBanner();
    RunSeconds(1.5);
    biddingService->HideBanner();
    biddingService->DestroyAds();
    EXPECT_EQ(SdkCalls("DestroyBanner"), 1);
    // The second call finds no banner left, so the count has to stay at 1.
    biddingService->DestroyAds();
    EXPECT_EQ(SdkCalls("DestroyBanner"), 1) << "freed once";
}

TEST_F(BiddingTest, ABidAnsweredAfterTheBannerWasHiddenIsIgnored) {
    StartBidding();
    biddingService->ShowBanner();
    // No frame runs between showing and hiding, so the bid is still open when the banner is
    // hidden.
    biddingService->HideBanner();
    RunSeconds(1);
    // The bid must really have been won; without this check the two zeros below would also hold if
    // no answer had come.
    EXPECT_EQ(Calls("bidding", {"BidWon"}).size(), 1u);
    EXPECT_EQ(SdkCalls("RequestBanner"), 0);
    EXPECT_EQ(SdkCalls("RefreshBanner"), 0);
}

TEST_F(BiddingTest, InterstitialBidsFeedTheRequestAndAFailedLoadIsNotRetried) {
    // Each SDK has its own list: the bids fail and then win, while the loads of "inter" fill and
    // then fail. The first ad therefore comes without keywords, and the second request has them
    // but gets no ad.
    sdk::Script::Set({{"bidding", {{"bids", {"fail", "win"}}, {"keywords", "hb_pb:1.20"}}},
                      {"mediation", {{"units", {{"inter", {{"loads", {"fill", "fail"}}}}}}}}});
    StartBidding();
    // The fetch is started by hand because these tests never call GameReadyToStart, which would
    // schedule it.
    biddingInterstitial->Fetch();
    RunSeconds(1.5);
    EXPECT_EQ(Calls("mediation", {"RequestInterstitial"}),
              std::vector<std::string>{"RequestInterstitial "})
        << "a failed bid is followed by a plain request";
    ASSERT_TRUE(biddingService->HasInterstitial());

    int answers = 0;
    biddingService->ShowInterstitial("p", [&] { ++answers; });
    RunSeconds(2.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"OnInterstitialShown(p) not plain"});
    RunSeconds(1.5);
    // The test fetches only once, so the second request, with the winning bid's keywords, follows
    // from the interstitial having been shown.
    EXPECT_EQ(Calls("mediation", {"RequestInterstitial", "InterstitialFailed"}),
              (std::vector<std::string>{"RequestInterstitial ", "RequestInterstitial hb_pb:1.20",
                                        "InterstitialFailed"}));
    // A back-off like ExpBackoff would call back at once after the first failure and at most 16 s
    // apart later, so a retry would show up well within this minute.
    RunSeconds(60);
    EXPECT_EQ(SdkCalls("RequestInterstitial"), 2) << "no retry";
}

TEST_F(BiddingTest, ABiddingInterstitialNeverReportedShownCompletesAfterFiveSeconds) {
    sdk::Script::Set({{"mediation", {{"show", "never"}}}});
    StartBidding();
    biddingInterstitial->Fetch();
    RunSeconds(1.5);
    int answers = 0;
    biddingService->ShowInterstitial("p", [&] { ++answers; });
    // The two runs put the answer between 4.9 s and 5.1 s. Without this limit, a caller waiting
    // for the interstitial would hang when the SDK stays silent.
    RunSeconds(4.9);
    EXPECT_EQ(answers, 0);
    RunSeconds(0.2);
    EXPECT_EQ(answers, 1);
}

}  // namespace
