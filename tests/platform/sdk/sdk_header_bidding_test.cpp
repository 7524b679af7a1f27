// The header-bidding stand-in: scripted bids and keywords, the automatic refresh, requests that
// are gone, and its record.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/header_bidding.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;
using nlohmann::json;
using sdk::HeaderBidding;

// Fixture that moves the world along by unscaled time and gathers success and failure answers in
// one list, so a test can compare both their texts and their order.
class SdkHeaderBiddingTest : public testsupport::WorldTest {
  protected:
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        // The small tolerance keeps rounding in the summed frame times from costing an extra frame
        // when the clock lands just short of the end.
        World::RunUntil([end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }

    static void Start(const std::string& appId = "app") {
        sdk::BiddingSetup setup;
        setup.appId = appId;
        HeaderBidding::Get().Initialize(setup);
    }

    // A request whose answers land in `answers` as "won:<keywords>" or "failed:<error>".
    std::shared_ptr<sdk::BidRequest> Request(const std::string& slot, bool banner = true) {
        auto request = banner ? HeaderBidding::Get().CreateBannerRequest(320, 50, slot)
                              : HeaderBidding::Get().CreateInterstitialRequest(slot);
        // Both handlers write into the fixture. The caller has to keep the returned pointer for as
        // long as it wants answers, since a released request goes quiet.
        request->SetSuccessHandler([this](const sdk::BidResponse& response) {
            answers.push_back("won:" + response.mediationKeywords);
        });
        request->SetFailureHandler(
            [this](const std::string& error) { answers.push_back("failed:" + error); });
        return request;
    }

    std::vector<std::string> answers;
};

TEST_F(SdkHeaderBiddingTest, BidsFollowTheSlotsScriptAndFailBeforeInitialisation) {
    // Only "inter" has its own list: its first load fails with "Timeout" and its second wins. The
    // slot "banner" has no entry, so it wins with the shared keywords.
    sdk::Script::Set(
        {{"bidding",
          {{"bidLatency", 0.5},
           {"keywords", "hb_pb:1.00"},
           {"slots", {{"inter", {{"bids", {"fail", "win"}}, {"bidError", "Timeout"}}}}}}}});
    // This request is created before Initialize and loaded again after it, which shows that an
    // early failure does not spoil the object.
    auto banner = Request("banner");
    banner->Load();
    RunSeconds(0.6);
    EXPECT_EQ(answers, (std::vector<std::string>{"failed:SDK not initialized"}));

    Start();
    auto interstitial = Request("inter", false);
    interstitial->Load();
    RunSeconds(0.4);
    EXPECT_EQ(answers.size(), 1u) << "not before the latency";
    // 0.4 s and 0.2 s together pass the 0.5 s latency, so the scripted failure has arrived before
    // the second load is made.
    RunSeconds(0.2);
    interstitial->Load();
    banner->Load();
    RunSeconds(0.6);
    EXPECT_EQ(answers, (std::vector<std::string>{"failed:SDK not initialized", "failed:Timeout",
                                                 "won:hb_pb:1.00", "won:hb_pb:1.00"}));
}

TEST_F(SdkHeaderBiddingTest, MadeUpKeywordsCarryAPriceAndRepeatWithTheSeed) {
    std::vector<std::string> first;
    // Both runs start from a reset world with the same seed and the same waits, so the second must
    // give the same three texts as the first.
    for (int run = 0; run < 2; ++run) {
        World::Reset();
        answers.clear();
        sdk::Script::Set({{"seed", 5}});
        Start();
        auto request = Request("banner");
        for (int i = 0; i < 3; ++i) {
            request->Load();
            RunSeconds(0.4);
        }
        ASSERT_EQ(answers.size(), 3u);
        // A reverse search starting at position 0 can match only at the very beginning, which
        // makes it a prefix test. The price after the prefix is left open.
        for (const auto& answer : answers)
            EXPECT_EQ(answer.rfind("won:hb_pb:", 0), 0u) << answer;
        if (run == 0) first = answers;
    }
    EXPECT_EQ(answers, first);
}

TEST_F(SdkHeaderBiddingTest, TheAutomaticRefreshBidsAgainEveryPeriodUntilSwitchedOff) {
    Start();
    auto request = Request("banner");
    request->SetAutoRefresh(true, 20);
    request->Load();
    RunSeconds(0.4);
    EXPECT_EQ(answers.size(), 1u);
    // Counted from Load, there is still one answer at 20.3 s, a second by 20.7 s and a third by
    // 41.0 s. Each round lasts the 20 s period plus the bid latency, because the period starts at
    // the answer.
    RunSeconds(19.9);
    EXPECT_EQ(answers.size(), 1u);
    RunSeconds(0.4);
    EXPECT_EQ(answers.size(), 2u) << "20 s after the answer";
    RunSeconds(20.3);
    EXPECT_EQ(answers.size(), 3u);

    // The following 60 s would have room for at least two more rounds, so an unchanged count shows
    // that the pending refresh was stopped as well.
    request->SetAutoRefresh(false, 20);
    RunSeconds(60);
    EXPECT_EQ(answers.size(), 3u);

    request->SetAutoRefresh(true, 20);
    request->Load();
    RunSeconds(0.4);
    // This drops the test's only pointer to the request. The fourth answer belongs to the Load
    // just above and came before the release; a refresh that outlived the request would add a
    // fifth.
    request.reset();
    RunSeconds(60);
    EXPECT_EQ(answers.size(), 4u) << "a request that is gone neither answers nor refreshes";
}

TEST_F(SdkHeaderBiddingTest, TheRecordNeverHoldsTheAppId) {
    // A list placed directly under "bidding" applies to a slot that has no entry of its own.
    sdk::Script::Set({{"bidding", {{"bids", {"fail"}}}}});
    sdk::BiddingSetup setup;
    setup.appId = "secret-app-id";
    setup.geoLocation = true;
    setup.richMediaPolicy = sdk::RichMediaPolicy::Mediation;
    setup.logging = true;
    HeaderBidding::Get().Initialize(setup);
    auto request = Request("slot", false);
    request->Load();
    RunSeconds(0.4);
    EXPECT_EQ(
        sdk::Record::Calls("bidding"),
        (std::vector<std::string>{"Initialize", "CreateInterstitialRequest", "Load", "BidFailed"}));
    const json init = sdk::Record::Lines().front();
    // The marker says only that a value was given. The policy is recorded by name, and testMode,
    // which this test leaves alone, appears as false.
    EXPECT_EQ(init["appId"], "<set>");
    EXPECT_EQ(init["richMediaPolicy"], "Mediation");
    EXPECT_EQ(init["testMode"], false);
    // Searching the whole dumped line catches the value under whatever key it might appear, in the
    // later calls as well as in Initialize.
    for (const auto& line : sdk::Record::Lines())
        EXPECT_EQ(line.dump().find("secret-app-id"), std::string::npos);
}

}  // namespace
