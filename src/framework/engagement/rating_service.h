#pragma once
// Decides when the app-rating prompt is offered. The ad service reports every level end where an
// interstitial could be shown, saying whether the moment is free; after a threshold of such
// reports the rating prompt is asked to show (its own display conditions still apply).
//
// The counters persist in the preference store under "RatingService.CheckCount" and
// "RatingService.ShowCount".

#include <memory>
#include <string>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework {

class RatingService {
  public:
    static constexpr const char* kTag = "Lumoworks.Framework.RatingService";
    static constexpr const char* kCheckCountKey = "RatingService.CheckCount";
    static constexpr const char* kShowCountKey = "RatingService.ShowCount";

    // The framework's settings record (its one shared copy).
    void Construct(std::shared_ptr<LumoFrameworkSettings> settings);

    // Copies the rating settings and, when enabled, sets up the rating prompt.
    void Initialize();

    // At every interstitial chance: false when an interstitial is shown, true when it is not.
    void OnReadyToShowRating(bool isPlayerHappy);
    // Asks the rating prompt to show under its own conditions.
    void TryToShow();
    // Shows the rating prompt now, whatever its conditions.
    void ForceShow();
    // Whether the next ready report reaches the first threshold (no prompt requested yet).
    bool WillShowFirstRating() const;
    // Force-shows the prompt pointed at a test application's store page; the prompt's own
    // address comes back 1 s (game time) later.
    void ForceShowTesting();

    // Ready reports counted since the last prompt.
    int checkToShowRatingCount() const;
    // 0 until a prompt was requested, then 1.
    int showCount() const;

  private:
    void SetCheckToShowRatingCount(int count);
    void SetShowCount(int count);
    void Log(const std::string& message) const;

    std::shared_ptr<LumoFrameworkSettings> _settings;
    bool isEnabled = false;
    int minimumGamesPlayed = 0;
    int firstRatingThreshold = 0;
};

}  // namespace Lumoworks::Framework
