// The rating prompt stand-in: its display conditions, the review flow that may decline, the
// dialog's answers, an alert adapter in place of its own dialog, and its record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/rating_prompt.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::Application;
using engine::World;
using sdk::RatingChoice;
using sdk::RatingPrompt;

class SdkRatingPromptTest : public testsupport::WorldTest {
  protected:
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        World::RunUntil([end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }

    // Every condition met from the start.
    static sdk::RatingPromptSetup OpenSetup() {
        sdk::RatingPromptSetup setup;
        setup.rateUrl = "https://store.example/app";
        setup.conditions.postponeCooldownSeconds = 10;
        setup.texts = {"Like it?", "Rate us?", "Rate", "Later", ""};
        return setup;
    }

    static std::string LastShowReason() {
        std::string reason;
        for (const auto& line : sdk::Record::Lines())
            if (line["sdk"] == "ratingPrompt" && line["call"] == "Show")
                reason = line.value("reason", std::string("shown"));
        return reason;
    }
};

TEST_F(SdkRatingPromptTest, AReviewRequestIsAnsweredLaterAndStartsTheCooldown) {
    EXPECT_FALSE(RatingPrompt::Get().Show());
    EXPECT_EQ(LastShowReason(), "not set up");

    RatingPrompt::Get().Setup(OpenSetup());
    EXPECT_TRUE(RatingPrompt::Get().isSetUp());
    EXPECT_TRUE(RatingPrompt::Get().Show());
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "RequestReview");
    RunSeconds(0.4);
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "RequestReview") << "not answered yet";
    RunSeconds(0.2);
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "ReviewShown");

    EXPECT_FALSE(RatingPrompt::Get().Show());
    EXPECT_EQ(LastShowReason(), "postponed");
    RunSeconds(9.5);
    EXPECT_TRUE(RatingPrompt::Get().Show()) << "the 10 s cooldown has passed";
}

TEST_F(SdkRatingPromptTest, TheReviewFlowDeclinesBeyondItsQuota) {
    sdk::Script::Set({{"ratingPrompt", {{"reviewQuota", 1}, {"reviewLatency", 0}}}});
    auto setup = OpenSetup();
    setup.conditions.postponeCooldownSeconds = 0;
    RatingPrompt::Get().Setup(setup);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(RatingPrompt::Get().Show()) << "asking is allowed; the platform declines";
        World::Step();
    }
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt"),
              (std::vector<std::string>{"Setup", "Show", "RequestReview", "ReviewShown", "Show",
                                        "RequestReview", "ReviewDeclined", "Show", "RequestReview",
                                        "ReviewDeclined"}));
}

TEST_F(SdkRatingPromptTest, EachDisplayConditionCanKeepThePromptAway) {
    struct Case {
        std::string name;
        std::function<void(sdk::RatingPromptSetup&)> change;
        nlohmann::json script;
        std::string reason;  // empty: shows
    };
    const std::vector<Case> cases = {
        {"launches short",
         [](auto& s) { s.conditions.minimumLaunches = 3; },
         {{"launches", 1}},
         "launches"},
        {"launches reached",
         [](auto& s) { s.conditions.minimumLaunches = 3; },
         {{"launches", 2}},
         ""},
        {"launches out of range",
         [](auto& s) { s.conditions.minimumLaunches = 3; },
         {{"launches", 1e300}},
         "launches"},
        {"launches at the top of the range",
         [](auto& s) { s.conditions.minimumLaunches = 3; },
         {{"launches", 2147483647}},
         ""},
        {"custom events at the top of the range",
         [](auto& s) { s.conditions.minimumCustomEvents = 2; },
         {{"customEvents", 2147483647}},
         ""},
        {"custom events short",
         [](auto& s) { s.conditions.minimumCustomEvents = 2; },
         {{"customEvents", 1}},
         "custom events"},
        {"install too young",
         [](auto& s) { s.conditions.delayAfterInstallSeconds = 3600; },
         {{"secondsSinceInstall", 3000}},
         "install age"},
        {"install old enough",
         [](auto& s) { s.conditions.delayAfterInstallSeconds = 3600; },
         {{"secondsSinceInstall", 3600}},
         ""},
        {"launch too recent", [](auto& s) { s.conditions.delayAfterLaunchSeconds = 60; },
         nlohmann::json::object(), "launch delay"},
    };
    for (const auto& c : cases) {
        World::Reset();
        sdk::Script::Set({{"ratingPrompt", c.script}});
        auto setup = OpenSetup();
        c.change(setup);
        RatingPrompt::Get().Setup(setup);
        EXPECT_EQ(RatingPrompt::Get().Show(), c.reason.empty()) << c.name;
        EXPECT_EQ(LastShowReason(), c.reason.empty() ? "shown" : c.reason) << c.name;
    }
}

TEST_F(SdkRatingPromptTest, CustomEventsAndTheNetworkCountAtTheMomentOfShowing) {
    auto setup = OpenSetup();
    setup.conditions.minimumCustomEvents = 1;
    RatingPrompt::Get().Setup(setup);
    EXPECT_FALSE(RatingPrompt::Get().Show());
    RatingPrompt::Get().LogCustomEvent();
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(RatingPrompt::Get().Show());
    EXPECT_EQ(LastShowReason(), "no internet");

    setup.conditions.requiresInternet = false;
    RatingPrompt::Get().Setup(setup);
    EXPECT_TRUE(RatingPrompt::Get().Show());
}

TEST_F(SdkRatingPromptTest, TheDialogsAnswerDecidesWhetherItShowsAgain) {
    struct Case {
        std::string answer;
        std::string nextReason;
        bool opensStore;
    };
    for (const Case& c : std::vector<Case>{{"rate", "already rated", true},
                                           {"later", "postponed", false},
                                           {"reject", "rejected", false},
                                           {"none", "already showing", false},
                                           {"maybe", "postponed", false}}) {
        World::Reset();
        engine::LogCapture log;
        const size_t opened = Application::openedUrls().size();
        sdk::Script::Set({{"ratingPrompt", {{"inAppReview", false}, {"answer", c.answer}}}});
        RatingPrompt::Get().Setup(OpenSetup());
        ASSERT_TRUE(RatingPrompt::Get().Show()) << c.answer;
        EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "DialogShown") << c.answer;
        RunSeconds(2.1);
        EXPECT_EQ(Application::openedUrls().size() - opened, c.opensStore ? 1u : 0u) << c.answer;
        if (c.opensStore) EXPECT_EQ(Application::openedUrls().back(), "https://store.example/app");
        EXPECT_FALSE(RatingPrompt::Get().Show()) << c.answer;
        EXPECT_EQ(LastShowReason(), c.nextReason) << c.answer;
        EXPECT_EQ(log.Contains("unknown dialog answer"), c.answer == "maybe") << c.answer;
    }
}

TEST_F(SdkRatingPromptTest, ForceShowIgnoresEveryCondition) {
    sdk::Script::Set({{"ratingPrompt", {{"inAppReview", false}, {"answer", "reject"}}}});
    RatingPrompt::Get().ForceShow();
    RunSeconds(2.1);
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    RatingPrompt::Get().ForceShow();
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt"),
              (std::vector<std::string>{"ForceShow", "DialogShown", "DialogAnswered", "ForceShow",
                                        "DialogShown"}));
}

class FakeAdapter : public sdk::IRatingAlertAdapter {
  public:
    void SetDismissCallback(std::function<void(RatingChoice)> callback) override {
        onDismiss = std::move(callback);
    }
    void Show(const sdk::RatingPromptTexts& texts) override { shown.push_back(texts.title); }
    void Dismiss() override {}
    void HandleEvent(RatingChoice choice) override { onDismiss(choice); }

    std::function<void(RatingChoice)> onDismiss;
    std::vector<std::string> shown;
};

TEST_F(SdkRatingPromptTest, AnAttachedAdapterDrawsTheDialogWhileItsOwnerLives) {
    sdk::Script::Set({{"ratingPrompt", {{"inAppReview", false}}}});
    auto setup = OpenSetup();
    setup.conditions.postponeCooldownSeconds = 0;
    RatingPrompt::Get().Setup(setup);
    FakeAdapter adapter;
    auto owner = std::make_shared<engine::LifeState>();
    RatingPrompt::Get().SetAlertAdapter(&adapter, owner);
    ASSERT_TRUE(adapter.onDismiss) << "the adapter is given the dismiss callback";

    ASSERT_TRUE(RatingPrompt::Get().Show());
    EXPECT_EQ(adapter.shown, std::vector<std::string>{"Like it?"});
    RunSeconds(3);
    EXPECT_FALSE(RatingPrompt::Get().Show()) << "no scripted answer while the adapter draws";
    adapter.HandleEvent(RatingChoice::Later);
    EXPECT_TRUE(RatingPrompt::Get().Show());
    adapter.HandleEvent(RatingChoice::Later);

    owner->alive = false;
    ASSERT_TRUE(RatingPrompt::Get().Show());
    EXPECT_EQ(adapter.shown.size(), 2u) << "a gone owner leaves the prompt its own dialog";
    RunSeconds(2.1);
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "DialogAnswered");
}

class FakePrompt : public sdk::IRatingPrompt {
  public:
    void Setup(const sdk::RatingPromptSetup&) override {}
    bool isSetUp() const override { return true; }
    bool Show() override { return true; }
    void ForceShow() override {}
    const std::string& rateUrl() const override { return url; }
    void SetRateUrl(const std::string& value) override { url = value; }
    void LogCustomEvent() override {}
    void SetAlertAdapter(sdk::IRatingAlertAdapter*, engine::LifeToken) override {}
    std::string url = "fake";
};

TEST_F(SdkRatingPromptTest, AWorldResetBringsBackTheStandInAtItsStart) {
    RatingPrompt::Get().Setup(OpenSetup());
    RatingPrompt::Get().Show();
    FakePrompt fake;
    RatingPrompt::Use(&fake);
    EXPECT_EQ(RatingPrompt::Get().rateUrl(), "fake");
    World::Reset();
    EXPECT_FALSE(RatingPrompt::Get().isSetUp());
    EXPECT_EQ(RatingPrompt::Get().rateUrl(), "");
    RatingPrompt::Get().Setup(OpenSetup());
    EXPECT_TRUE(RatingPrompt::Get().Show()) << "no cooldown left over";
}

TEST_F(SdkRatingPromptTest, TheStorePageFollowsThePlatform) {
    Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(RatingPrompt::StorePageUrl("123", "com.example.game"),
              "https://apps.apple.com/app/id123?action=write-review");
    Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(RatingPrompt::StorePageUrl("123", "com.example.game"),
              "https://play.google.com/store/apps/details?id=com.example.game");
}

}  // namespace
