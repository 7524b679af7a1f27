// The interstitial display conditions on the virtual clock: the first interstitial's time and
// games, the pause after a rewarded video, the frequency or game count afterwards, and the
// persisted first-interstitial flag.

#include "framework/ads/interstitial_ad_display_conditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/io/prefs.h"

namespace {

using Lumoworks::Framework::Ads::InterstitialAdDisplayConditions;

// Checks when an interstitial may be shown, by feeding games, ads and clock times to a conditions
// object and asking AreConditionsMet. The answer depends on the times and counts in that object,
// on the settings it shares with the fixture, and on a static, persisted flag that separates the
// first interstitial from later ones. Each answer also logs its reason, which the tests compare so
// that a right result for the wrong reason still fails. The table tests reset the world for every
// row and build the object afterwards, so its times start from zero.
class DisplayConditionsTest : public adstest::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Frames of a quarter second keep the clock on exact values.
        engine::World::SetVirtualFrameTime(0.25f);
    }

    // Runs the clock on to the unscaled time.
    static void At(double seconds) {
        // The clock only runs forward, so times have to be given in rising order. A failure here
        // leaves only this helper, and the calling test goes on.
        ASSERT_GE(seconds, engine::Time::unscaledTimeAsDouble());
        RunSeconds(seconds - engine::Time::unscaledTimeAsDouble());
    }

    static void Play(InterstitialAdDisplayConditions& conditions, int games) {
        for (int i = 0; i < games; ++i) {
            conditions.GameStarted();
            conditions.GamePlayed();
        }
    }

    // At least one line must have been logged under the tag, as back() on an empty list is
    // undefined.
    std::string LastLine() const { return Messages(InterstitialAdDisplayConditions::TAG).back(); }
};

TEST_F(DisplayConditionsTest, TheFirstInterstitialWaitsForTimeGamesAndARewardedVideosPause) {
    struct Case {
        double time;
        int games;
        double rewardedAt;  // < 0: no rewarded video
        bool met;
        std::string line;
    };
    // Both limits are inclusive: 10 s passes and 9 s does not, 3 games pass and 2 do not. A
    // rewarded video at 6 s is only 4 s old at 10 s and blocks the ad, while one at 5 s is exactly
    // 5 s old and does not.
    const std::vector<Case> cases = {
        {9, 5, -1, false,
         "Not showing interstitial (only played 9s / 10s and at level: 5 / 3 before first "
         "interstitial)."},
        {10, 2, -1, false,
         "Not showing interstitial (only played 10s / 10s and at level: 2 / 3 before first "
         "interstitial)."},
        {10, 3, 6, false, "First interstitial is skipped. Player watched a Rewarded."},
        {10, 3, 5, true, "Showing first interstitial after 10s / 10s"},
        {10, 3, -1, true, "Showing first interstitial after 10s / 10s"},
        {12.5, 4, -1, true, "Showing first interstitial after 12.5s / 10s"},
    };
    for (const auto& c : cases) {
        engine::World::Reset();
        // The frame time is set again after each reset; otherwise the clock might miss values such
        // as 12.5.
        engine::World::SetVirtualFrameTime(0.25f);
        // The log subscription outlives the world's reset, so lines from the previous row have to
        // be removed by hand.
        lines.clear();
        InterstitialAdDisplayConditions conditions(settings);
        Play(conditions, c.games);
        if (c.rewardedAt >= 0) {
            At(c.rewardedAt);
            conditions.RewardedVideoDisplayed(true);
        }
        At(c.time);
        EXPECT_EQ(conditions.AreConditionsMet(), c.met) << c.time << " s, " << c.games;
        EXPECT_EQ(LastLine(), c.line);
    }
}

TEST_F(DisplayConditionsTest, LaterInterstitialsNeedTheFrequencyAndARewardedPauseOrEnoughGames) {
    // Without the flag, the conditions would apply the first interstitial's rules and never reach
    // the ones tested here.
    InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(true);
    struct Case {
        double sinceInterstitial;
        double sinceRewarded;  // < 0: none
        int games;
        bool met;
        std::string line;  // the last line before the closing one
    };
    // The 30 s have to pass in every case: 5 games at 29 s are not enough. After that, either the
    // last rewarded video is at least 5 s old or 3 games have been played, so a video 2 s ago
    // blocks with 2 games and not with 3. With no video the time stays at -1, which is long past.
    const std::vector<Case> cases = {
        {29, -1, 5, false, "Games played since last interstitial ad : 5 / 3"},
        {30, 2, 2, false, "A rewarded video was played recently..."},
        {30, 2, 3, true, "Time since last interstitial is OK to display a new one."},
        {30, 5, 0, true, "Time since last interstitial is OK to display a new one."},
        {30, 4.75, 0, false, "A rewarded video was played recently..."},
        {45, -1, 0, true, "Time since last interstitial is OK to display a new one."},
    };
    for (const auto& c : cases) {
        engine::World::Reset();
        engine::World::SetVirtualFrameTime(0.25f);
        lines.clear();
        InterstitialAdDisplayConditions conditions(settings);
        At(20);
        // Showing an interstitial sets the game count back to 0, so the row's games have to be
        // played after it.
        conditions.InterstitialDisplayed();
        EXPECT_EQ(conditions.gamesPlayedSinceLastInterstitial, 0);
        Play(conditions, c.games);
        At(20 + c.sinceInterstitial);
        // The field is set directly because RewardedVideoDisplayed(true) would also move the
        // interstitial's time and spoil sinceInterstitial. For 30 s and 2 s it becomes 20 + 30 - 2
        // = 48.
        if (c.sinceRewarded >= 0)
            conditions.lastRewardedVideoTime =
                static_cast<float>(20 + c.sinceInterstitial - c.sinceRewarded);
        EXPECT_EQ(conditions.AreConditionsMet(), c.met)
            << c.sinceInterstitial << ", " << c.sinceRewarded << ", " << c.games;
        const std::vector<std::string> logged = Messages(InterstitialAdDisplayConditions::TAG);
        ASSERT_GE(logged.size(), 2u);
        EXPECT_EQ(logged[logged.size() - 2], c.line);
        EXPECT_EQ(logged.back(), c.met
                                     ? "Time since last rewarded video or Games played since last "
                                       "interstitial is OK to display an interstitial."
                                     : "Conditions are not met, not showing an interstitial.");
    }
}

TEST_F(DisplayConditionsTest, AfterARestartTheFirstLaterTestMeasuresFromOneSecondBeforeStart) {
    InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(false);
    engine::PlayerPrefs::Save();
    // Unloading after the save makes the next read come from the stored values, as it would after
    // a restart.
    engine::PlayerPrefs::Unload();
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed())
        << "assigning always stores 1, and it persists";
    InterstitialAdDisplayConditions conditions(settings);
    // A new object has its last interstitial at -1, so 28.75 s on the clock counts as 29.75 s and
    // is refused, while 29 s counts as 30 s and passes.
    At(28.75);
    EXPECT_FALSE(conditions.AreConditionsMet());
    EXPECT_TRUE(Logged(InterstitialAdDisplayConditions::TAG,
                       "Time since last interstitial ad : 29.75s / 30s"));
    At(29);
    EXPECT_TRUE(conditions.AreConditionsMet());
}

TEST_F(DisplayConditionsTest, OnlyAnEarnedRewardMovesBothClocks) {
    InterstitialAdDisplayConditions conditions(settings);
    At(3);
    conditions.RewardedVideoDisplayed(false);
    // The value -1 means that nothing has been shown yet; a video without a reward leaves both
    // times there.
    EXPECT_EQ(conditions.lastRewardedVideoTime, -1);
    EXPECT_EQ(conditions.lastInterstitialTime, -1);
    At(4.5);
    conditions.RewardedVideoDisplayed(true);
    // Exact comparison works because quarter-second frames add up to 4.5 without rounding.
    EXPECT_EQ(conditions.lastRewardedVideoTime, 4.5f);
    EXPECT_EQ(conditions.lastInterstitialTime, 4.5f);
    EXPECT_EQ(
        LastLine(),
        "Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by 5...");
}

TEST_F(DisplayConditionsTest, RemoteValuesApplyAtTheNextTest) {
    InterstitialAdDisplayConditions conditions(settings);
    Play(conditions, 1);
    At(5);
    EXPECT_FALSE(conditions.AreConditionsMet());
    // At 5 s and one game both first limits failed. The same object passes with the new values and
    // no frame in between, so it reads the shared settings at each test and keeps no copy.
    settings->timeBeforeFirstInterstitial = 4;
    settings->levelsBeforeFirstInterstitial = 1;
    EXPECT_TRUE(conditions.AreConditionsMet());
    EXPECT_EQ(conditions.ToString(),
              "Interstitial display conditions = 4s before the first interstitial, 30s OR 3 max "
              "games between two interstitial ads.");
}

TEST_F(DisplayConditionsTest, GamesStampTheLevelTimes) {
    InterstitialAdDisplayConditions conditions(settings);
    // A default DateTime stands for a stamp not yet set, and EndTime keeps it until the game has
    // been played.
    EXPECT_EQ(conditions.levelCondition().StartTime, engine::DateTime());
    conditions.GameStarted();
    EXPECT_GT(conditions.levelCondition().StartTime, engine::DateTime());
    EXPECT_EQ(conditions.levelCondition().EndTime, engine::DateTime());
    conditions.GamePlayed();
    // Both stamps may fall on the same instant, so equal times are accepted.
    EXPECT_GE(conditions.levelCondition().EndTime, conditions.levelCondition().StartTime);
    EXPECT_EQ(conditions.gamesPlayedSinceLastInterstitial, 1);
}

}  // namespace
