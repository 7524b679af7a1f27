#pragma once
// Whether an interstitial may be shown now: a time and a number of games before the first one
// ever, then a minimum time between two, and a pause after a rewarded video unless enough games
// were played. The pacing values are read from the settings at every test, so remote values
// apply at once. Times are unscaled seconds since start; whether the first interstitial was
// ever displayed persists in the preference store.

#include <memory>
#include <string>

#include "engine/io/datetime.h"
#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::Ads {

struct LevelCondition {
    engine::DateTime StartTime;
    engine::DateTime EndTime;
};

class InterstitialAdDisplayConditions {
  public:
    static constexpr const char* TAG = "AdDisplayConditions";
    static constexpr const char* kIsFirstInterstitialDisplayedKey =
        "Lumoworks.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";

    // Without settings the record's defaults apply (logged).
    explicit InterstitialAdDisplayConditions(std::shared_ptr<LumoFrameworkSettings> settings);

    bool AreConditionsMet();
    // A shown interstitial completed.
    void InterstitialDisplayed();
    // A rewarded video completed; only an earned reward moves the clocks.
    void RewardedVideoDisplayed(bool completed);
    // Level start and end, in UTC.
    void GameStarted();
    // Counts a game for the conditions.
    void GamePlayed();

    static bool IsFirstInterstitialDisplayed();
    // Whatever the value, stores 1.
    static void SetIsFirstInterstitialDisplayed(bool value);

    float timeBeforeFirstInterstitial() const;
    int levelsBeforeFirstInterstitial() const;
    float interstitialFrequency() const;
    int maxGameCountForInterstitial() const;
    float delayBetweenRewardedVideoAndInterstitial() const;
    const LevelCondition& levelCondition() const { return _levelCondition; }

    std::string ToString() const;

    int gamesPlayedSinceLastInterstitial = 0;
    float lastInterstitialTime = -1;
    float lastRewardedVideoTime = -1;

  private:
    static float Now();

    LevelCondition _levelCondition;
    std::shared_ptr<LumoFrameworkSettings> _lumoFrameworkSettings;
};

}  // namespace Lumoworks::Framework::Ads
