/*
 * Decides whether an interstitial may be shown, from two clocks, a game counter and a stored
 * first-display flag. InterstitialDisplayed, RewardedVideoDisplayed and GamePlayed update that
 * state, and AreConditionsMet reads it and changes nothing but the log. The flag outlives a run,
 * while the clocks and the counter start afresh with each object, so a returning player goes
 * straight to the rules for later interstitials.
 */
#include "framework/ads/interstitial_ad_display_conditions.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(
    std::shared_ptr<LumoFrameworkSettings> settings)
    : _lumoFrameworkSettings(std::move(settings)) {
    if (!_lumoFrameworkSettings) {
        LumoLog::LogE(TAG, "No framework settings were given; the default pacing applies.");
        // The pacing accessors dereference this pointer without a check, so it must not stay null.
        _lumoFrameworkSettings = std::make_shared<LumoFrameworkSettings>();
    }
}

bool InterstitialAdDisplayConditions::AreConditionsMet() {
    // Time and game count are read once, so that the tests and log lines of one call agree.
    const float t = Now();
    const int games = gamesPlayedSinceLastInterstitial;
    if (!IsFirstInterstitialDisplayed()) {
        // Both minimums must be reached: with settings of 60 s and 3 games, 90 s and 2 games is
        // still refused.
        if (t < timeBeforeFirstInterstitial() || games < levelsBeforeFirstInterstitial()) {
            LumoLog::Log(TAG, fmt::format("Not showing interstitial (only played {}s / {}s and at "
                                          "level: {} / {} before first interstitial).",
                                          t, timeBeforeFirstInterstitial(), games,
                                          levelsBeforeFirstInterstitial()));
            return false;
        }
        if (t - lastRewardedVideoTime < delayBetweenRewardedVideoAndInterstitial()) {
            LumoLog::Log(TAG, "First interstitial is skipped. Player watched a Rewarded.");
            return false;
        }
        LumoLog::Log(TAG, fmt::format("Showing first interstitial after {}s / {}s", t,
                                      timeBeforeFirstInterstitial()));
        return true;
    }

    // Both clocks start at -1, so before any event in this run the differences are t + 1, for
    // example 41 at 40 s.
    const float sinceInterstitial = t - lastInterstitialTime;
    const float sinceRewarded = t - lastRewardedVideoTime;
    LumoLog::Log(TAG, fmt::format("Time since last interstitial ad : {}s / {}s", sinceInterstitial,
                                  interstitialFrequency()));
    LumoLog::Log(TAG, fmt::format("Time since last rewarded video ad : {}s / {}s", sinceRewarded,
                                  delayBetweenRewardedVideoAndInterstitial()));
    LumoLog::Log(TAG, fmt::format("Games played since last interstitial ad : {} / {}", games,
                                  maxGameCountForInterstitial()));
    // The minimum time is required, and then either the rewarded-video pause is over or enough
    // games were played. With a frequency of 30 s, a pause of 60 s and a maximum of 3 games, 40 s
    // after a rewarded video the ad is allowed at 3 games and refused at 2.
    if (sinceInterstitial >= interstitialFrequency()) {
        LumoLog::Log(TAG, "Time since last interstitial is OK to display a new one.");
        if (sinceRewarded >= delayBetweenRewardedVideoAndInterstitial() ||
            games >= maxGameCountForInterstitial()) {
            LumoLog::Log(TAG,
                         "Time since last rewarded video or Games played since last interstitial "
                         "is OK to display an interstitial.");
            return true;
        }
        LumoLog::Log(TAG, "A rewarded video was played recently...");
    }
    LumoLog::Log(TAG, "Conditions are not met, not showing an interstitial.");
    return false;
}

void InterstitialAdDisplayConditions::InterstitialDisplayed() {
    // The flag is stored, so this run and later ones skip the first-interstitial tests.
    SetIsFirstInterstitialDisplayed(true);
    gamesPlayedSinceLastInterstitial = 0;
    lastInterstitialTime = Now();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    if (!completed) return;
    LumoLog::Log(TAG, fmt::format("Rewarded Videos Delay Fullscreen is enabled. Delaying the next "
                                  "interstitial by {0}...",
                                  delayBetweenRewardedVideoAndInterstitial()));
    lastRewardedVideoTime = Now();
    // The interstitial clock restarts too, so the minimum time counts from the video: after one at
    // 100 s, with a frequency of 30 s, later interstitials wait until 130 s whatever the game
    // count.
    lastInterstitialTime = lastRewardedVideoTime;
}

void InterstitialAdDisplayConditions::GameStarted() {
    // These calendar times are for readers of levelCondition; the pacing tests do not use them.
    _levelCondition.StartTime = engine::DateTime::UtcNow();
}

void InterstitialAdDisplayConditions::GamePlayed() {
    // InterstitialDisplayed sets this back to zero; a rewarded video leaves it unchanged.
    ++gamesPlayedSinceLastInterstitial;
    _levelCondition.EndTime = engine::DateTime::UtcNow();
}

bool InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed() {
    // A missing key reads as 0, so a new install counts as not having shown one yet.
    return engine::PlayerPrefs::GetInt(kIsFirstInterstitialDisplayedKey, 0) != 0;
}

void InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(bool) {
    engine::PlayerPrefs::SetInt(kIsFirstInterstitialDisplayedKey, 1);
}

float InterstitialAdDisplayConditions::timeBeforeFirstInterstitial() const {
    return _lumoFrameworkSettings->TimeBeforeFirstInterstitial();
}

int InterstitialAdDisplayConditions::levelsBeforeFirstInterstitial() const {
    return _lumoFrameworkSettings->LevelsBeforeFirstInterstitial();
}

float InterstitialAdDisplayConditions::interstitialFrequency() const {
    return _lumoFrameworkSettings->InterstitialFrequency();
}

int InterstitialAdDisplayConditions::maxGameCountForInterstitial() const {
    return _lumoFrameworkSettings->MaxGameCountForInterstitial();
}

float InterstitialAdDisplayConditions::delayBetweenRewardedVideoAndInterstitial() const {
    return _lumoFrameworkSettings->DelayBetweenRewardedVideoAndInterstitial();
}

// The level minimum and the rewarded-video pause also affect the decision but are not part of this
// text.
std::string InterstitialAdDisplayConditions::ToString() const {
    return fmt::format(
        "Interstitial display conditions = {}s before the first interstitial, {}s OR {} max games "
        "between two interstitial ads.",
        timeBeforeFirstInterstitial(), interstitialFrequency(), maxGameCountForInterstitial());
}

float InterstitialAdDisplayConditions::Now() {
    // Each clock value must come from this same source, because the tests subtract one from
    // another.
    return engine::Time::unscaledTime();
}

}  // namespace Lumoworks::Framework::Ads
