// When the rating prompt is offered: the counters, their thresholds and the prompt's set-up.

#include "framework/engagement/rating_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engagement_fixture.h"
#include "engine/core/application.h"
#include "engine/io/prefs.h"
#include "sdk/rating_prompt.h"
#include "sdk/record.h"

namespace {

using engine::PlayerPrefs;
using Lumoworks::Framework::RatingService;

constexpr const char* kTag = RatingService::kTag;

// The service keeps two stored counters: the calls since the last prompt and the prompts
// requested. The tests drive them through OnReadyToShowRating, whose argument says whether the
// moment is a happy one, and read the outcome from the prompt's record.
class RatingServiceTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        // The package name becomes part of the Android store address checked below.
        engine::Application::SetProductInfo("Game", "1.0", "com.example.game", "Maker");
        settings = std::make_shared<LumoFrameworkSettings>();
    }

    // Construct hands over the settings and must come before Initialize, which reads them. Calling
    // this again stands for a new run of the game, as the counters are kept in the preferences.
    std::unique_ptr<RatingService> Started() {
        auto service = std::make_unique<RatingService>();
        service->Construct(settings);
        service->Initialize();
        return service;
    }

    // Counts requests to show, including those the prompt declines. Forced prompts are recorded
    // under another name and are left out.
    static int PromptShows() {
        int n = 0;
        for (const auto& call : sdk::Record::Calls("ratingPrompt"))
            if (call == "Show") ++n;
        return n;
    }

    // The interval of 5 is fixed in the text, so this suits only tests that keep the default
    // minimum.
    static std::string Line(int count, const std::string& message) {
        return "Rating Interval: 5 - Current Count: " + std::to_string(count) + " -- " + message;
    }

    std::shared_ptr<LumoFrameworkSettings> settings;
};

TEST_F(RatingServiceTest, WithTheDefaultsTheFirstFreeMomentPromptsAndThenEveryFifth) {
    auto service = Started();
    service->OnReadyToShowRating(true);
    EXPECT_EQ(PromptShows(), 1);
    EXPECT_EQ(service->showCount(), 1);
    // The first prompt set the count back to 0, so these four calls bring it to 4. The next one
    // reaches 5, prompts and resets it again.
    for (int i = 0; i < 4; ++i)
        service->OnReadyToShowRating(true);
    EXPECT_EQ(PromptShows(), 1);
    service->OnReadyToShowRating(true);
    EXPECT_EQ(PromptShows(), 2);
    EXPECT_EQ(service->checkToShowRatingCount(), 0);

    // A line for a prompt shows count 0, because the reset comes before the log entry.
    EXPECT_EQ(Messages(kTag),
              (std::vector<std::string>{Line(0, "Trying To Show Rating!"), Line(1, "Cant Show."),
                                        Line(2, "Cant Show."), Line(3, "Cant Show."),
                                        Line(4, "Cant Show."), Line(0, "Trying To Show Rating!")}));
}

TEST_F(RatingServiceTest, InitializeSetsUpThePromptFromTheSettings) {
    settings->appRaterPostponeCooldownInSeconds = 600;
    Started();
    const auto lines = sdk::Record::Lines();
    // Initialize makes a single call to the prompt, so everything checked below comes from that
    // one record.
    ASSERT_EQ(lines.size(), 1u);
    const auto& setup = lines[0];
    EXPECT_EQ(setup["call"], "Setup");
    EXPECT_EQ(setup["rateUrl"], "https://play.google.com/store/apps/details?id=com.example.game");
    EXPECT_EQ(setup["postponeCooldown"], 600);
    EXPECT_EQ(setup["minimumLaunches"], 0);
    EXPECT_EQ(setup["minimumCustomEvents"], 0);
    EXPECT_EQ(setup["delayAfterInstall"], 0);
    EXPECT_EQ(setup["delayAfterLaunch"], 0);
    EXPECT_EQ(setup["requiresInternet"], true);
    EXPECT_EQ(setup["title"], "Like the game?");
    EXPECT_EQ(setup["message"], "Would you like to rate us?");
    EXPECT_EQ(setup["rateButton"], "Rate");
    EXPECT_EQ(setup["postponeButton"], "Later");
    EXPECT_EQ(setup["rejectButton"], "");
    EXPECT_EQ(setup["useInAppReview"], true);

    // The reset also empties the record, so the first line is again the set-up. On iOS the address
    // is built from the store id in the settings and not from the package name.
    engine::World::Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    settings->appleStoreIdForRating = "4711";
    Started();
    EXPECT_EQ(sdk::Record::Lines()[0]["rateUrl"],
              "https://apps.apple.com/app/id4711?action=write-review");
}

TEST_F(RatingServiceTest, AnUnhappyMomentAtTheThresholdKeepsTheCountForTheNextCall) {
    auto service = Started();
    // The default first threshold is 1, so this call reaches it, but an unhappy moment does not
    // prompt. The count stays at 1 and the next happy call goes to 2, which still passes because
    // the check is "at least".
    service->OnReadyToShowRating(false);
    EXPECT_EQ(PromptShows(), 0);
    EXPECT_EQ(service->checkToShowRatingCount(), 1);
    EXPECT_TRUE(Messages(kTag).empty()) << "nothing is logged before the first prompt";
    service->OnReadyToShowRating(true);
    EXPECT_EQ(PromptShows(), 1) << "the next happy call prompts at once";

    // The prompt reset the count to 0, so five unhappy calls bring it to exactly the minimum of 5.
    for (int i = 0; i < 5; ++i)
        service->OnReadyToShowRating(false);
    EXPECT_EQ(service->checkToShowRatingCount(), 5);
    EXPECT_EQ(Messages(kTag).back(), Line(5, "Cant Show. Not Highscore nor level complete!"));
    service->OnReadyToShowRating(false);
    EXPECT_EQ(service->checkToShowRatingCount(), 6) << "counting goes on past the minimum";
    // The seventh call since the last prompt is the first happy one. It prompts at once, and the
    // reset drops the surplus as well.
    service->OnReadyToShowRating(true);
    EXPECT_EQ(PromptShows(), 2);
    EXPECT_EQ(service->checkToShowRatingCount(), 0);
}

TEST_F(RatingServiceTest, DisabledRatingTouchesNoPreferenceAndNoPrompt) {
    // The switch is turned off before the start, because Initialize is where the settings are
    // read.
    settings->isAppRaterEnabled = false;
    auto service = Started();
    service->OnReadyToShowRating(true);
    service->OnReadyToShowRating(false);
    service->TryToShow();
    // Even the counters stay unwritten, so calls made while rating is off do not bring a later
    // prompt closer.
    EXPECT_FALSE(PlayerPrefs::HasKey(RatingService::kCheckCountKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(RatingService::kShowCountKey));
    EXPECT_TRUE(sdk::Record::Lines().empty()) << "the prompt is not even set up";
    EXPECT_FALSE(service->WillShowFirstRating());
    EXPECT_TRUE(Messages(kTag).empty());
}

TEST_F(RatingServiceTest, WithoutSettingsRatingStaysOffWithAnError) {
    // Construct is skipped on purpose. The service has to stay usable without settings and log its
    // error once, not again on each call.
    RatingService service;
    service.Initialize();
    service.OnReadyToShowRating(true);
    EXPECT_FALSE(PlayerPrefs::HasKey(RatingService::kCheckCountKey));
    EXPECT_EQ(Messages(kTag),
              std::vector<std::string>{"No framework settings were given; rating stays off."});
}

TEST_F(RatingServiceTest, AMinimumOfZeroNeverCountsAfterTheFirstPrompt) {
    settings->appRaterMinimumNumberOfGamesPlayed = 0;
    auto service = Started();
    // The first prompt follows its own threshold, so a minimum of 0 does not stop it. After it,
    // the ten calls neither count nor prompt: 0 turns repeated prompts off and does not mean "at
    // every call".
    service->OnReadyToShowRating(true);
    for (int i = 0; i < 10; ++i)
        service->OnReadyToShowRating(true);
    EXPECT_EQ(PromptShows(), 1);
    EXPECT_EQ(service->checkToShowRatingCount(), 0);
    EXPECT_EQ(Messages(kTag).back(), "Rating Interval: 0 - Current Count: 0 -- Cant Show.");
}

TEST_F(RatingServiceTest, TheCountsPersistAcrossRunsAndSettingsAreReadAtInitialize) {
    // With a threshold of 3 the third call prompts and resets the count. The fourth leaves it at
    // 1, and that is what the next run has to find.
    settings->firstRatingThreshold = 3;
    {
        auto service = Started();
        service->OnReadyToShowRating(true);
        service->OnReadyToShowRating(true);
        settings->firstRatingThreshold = 10;  // after Initialize: not seen
        service->OnReadyToShowRating(true);
        EXPECT_EQ(PromptShows(), 1);
        service->OnReadyToShowRating(true);
    }
    // Saving and then unloading makes the next service read the stored values and not those still
    // in memory.
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    auto next = Started();
    EXPECT_EQ(next->showCount(), 1);
    EXPECT_EQ(next->checkToShowRatingCount(), 1);
}

// The next call counts one more: with the defaults the very first call reaches the threshold.
TEST_F(RatingServiceTest, WillShowFirstRatingLooksOneCallAhead) {
    // The answer is true when no prompt was shown yet and count plus one reaches the threshold.
    // With threshold 3, a count of 1 gives 2 and fails, while 2 gives 3 and passes. One earlier
    // prompt makes it false whatever the count.
    struct Case {
        int threshold;
        int count;
        int shows;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 0, true},
                                           {3, 1, 0, false},
                                           {3, 2, 0, true},
                                           {3, 3, 0, true},
                                           {1, 0, 1, false},
                                           {0, 0, 0, true}}) {
        settings->firstRatingThreshold = c.threshold;
        // The counters are written straight to the preferences, so each case starts at its exact
        // state without calls to build it up.
        PlayerPrefs::SetInt(RatingService::kCheckCountKey, c.count);
        PlayerPrefs::SetInt(RatingService::kShowCountKey, c.shows);
        EXPECT_EQ(Started()->WillShowFirstRating(), c.expected)
            << "threshold " << c.threshold << ", count " << c.count << ", shows " << c.shows;
    }
}

TEST_F(RatingServiceTest, TryToShowMarksTheRequestEvenWhenThePromptDeclines) {
    auto service = Started();
    // The set-up requires internet, so the prompt declines. The show count still rises, because it
    // counts requests and not prompts that were seen.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    service->TryToShow();
    EXPECT_EQ(service->showCount(), 1);
    const auto lines = sdk::Record::Lines();
    EXPECT_EQ(lines.back()["call"], "Show");
    EXPECT_EQ(lines.back()["reason"], "no internet");

    // The network is still off here, so reaching the review request shows that the condition was
    // skipped.
    service->ForceShow();
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "RequestReview")
        << "a forced prompt ignores the conditions";
}

TEST_F(RatingServiceTest, ForceShowTestingPointsAtTheTestPageForOneSecondOfGameTime) {
    auto service = Started();
    const std::string own = sdk::RatingPrompt::Get().rateUrl();
    service->ForceShowTesting();
    const std::string testPage = sdk::RatingPrompt::Get().rateUrl();
    EXPECT_NE(testPage, own);
    EXPECT_NE(testPage.find("com.lumoworks.ratingtest"), std::string::npos);
    // Two records come before this one, and the first of them is the set-up made by Started().
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt")[2], "ForceShow");

    // RunSeconds counts unscaled time, so at half speed two of its seconds make one second of game
    // time. A delay that ignored the time scale would have put the address back before the first
    // check.
    engine::Time::SetTimeScale(0.5f);
    RunSeconds(1.9);
    EXPECT_EQ(sdk::RatingPrompt::Get().rateUrl(), testPage) << "0.95 s of game time";
    // Together 2.05 unscaled seconds are 1.025 s of game time, just past the limit.
    RunSeconds(0.15);
    EXPECT_EQ(sdk::RatingPrompt::Get().rateUrl(), own);
}

}  // namespace
