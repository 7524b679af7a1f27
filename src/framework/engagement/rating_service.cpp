/*
 * Counts level-end reports in the preference store and turns them into requests to the rating
 * prompt. Initialize has to run first, because reports are ignored while isEnabled is false. Until
 * a prompt has been requested, the first threshold decides; after that the repeat interval does.
 * ForceShow and ForceShowTesting go straight to the prompt and touch neither the counters nor the
 * enabled flag.
 */
#include "framework/engagement/rating_service.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/io/prefs.h"
#include "sdk/rating_prompt.h"
#include "tasks/awaitables.h"
#include "tasks/task.h"

namespace Lumoworks::Framework {

namespace {

// The store page ForceShowTesting points the prompt at.
constexpr const char* kTestAppleStoreId = "1000000000";
constexpr const char* kTestApplicationId = "com.lumoworks.ratingtest";

// Takes the address by value: the coroutine still needs it after the wait, when the caller's
// string is gone.
tasks::Task<> RestoreRateUrl(std::string url) {
    co_await tasks::Seconds(1);
    sdk::RatingPrompt::Get().SetRateUrl(url);
}

}  // namespace

void RatingService::Construct(std::shared_ptr<LumoFrameworkSettings> settings) {
    _settings = std::move(settings);
}

void RatingService::Initialize() {
    if (!_settings) {
        LumoLog::LogE(kTag, "No framework settings were given; rating stays off.");
        isEnabled = false;
        return;
    }
    isEnabled = _settings->IsAppRaterEnabled();
    minimumGamesPlayed = _settings->AppRaterMinimumNumberOfGamesPlayed();
    firstRatingThreshold = _settings->FirstRatingThreshold();
    if (!isEnabled) return;

    sdk::RatingPromptSetup setup;
    setup.rateUrl = sdk::RatingPrompt::StorePageUrl(_settings->AppleStoreIdForRating(),
                                                    engine::Application::identifier());
    // Launch and delay conditions are zeroed so that the counters in this class set the pace;
    // internet access and the postpone cooldown stay as the prompt's own conditions.
    setup.conditions.minimumLaunches = 0;
    setup.conditions.minimumCustomEvents = 0;
    setup.conditions.delayAfterInstallSeconds = 0;
    setup.conditions.delayAfterLaunchSeconds = 0;
    setup.conditions.requiresInternet = true;
    setup.conditions.postponeCooldownSeconds = _settings->AppRaterPostponeCooldownInSeconds();
    setup.texts = {"Like the game?", "Would you like to rate us?", "Rate", "Later", ""};
    setup.useInAppReview = true;
    sdk::RatingPrompt::Get().Setup(setup);
}

void RatingService::OnReadyToShowRating(bool isPlayerHappy) {
    if (!isEnabled) return;
    if (showCount() == 0) {
        SetCheckToShowRatingCount(checkToShowRatingCount() + 1);
        // With a threshold of 3, the third report asks for the prompt if the player is happy. If
        // not, the count stays at 3 and keeps growing, so the next happy report asks at once.
        if (checkToShowRatingCount() >= firstRatingThreshold && isPlayerHappy) {
            SetCheckToShowRatingCount(0);
            TryToShow();
        }
        return;
    }
    // An interval of 0 or less means no repeat requests: reports are no longer counted and the
    // call just logs.
    if (minimumGamesPlayed > 0) {
        SetCheckToShowRatingCount(checkToShowRatingCount() + 1);
        if (checkToShowRatingCount() >= minimumGamesPlayed) {
            // The count is kept here, so the interval need not be served again before the next
            // happy report.
            if (!isPlayerHappy) {
                Log("Cant Show. Not Highscore nor level complete!");
                return;
            }
            SetCheckToShowRatingCount(0);
            TryToShow();
            return;
        }
    }
    Log("Cant Show.");
}

void RatingService::TryToShow() {
    if (!isEnabled) return;
    Log("Trying To Show Rating!");
    sdk::RatingPrompt::Get().Show();
    // Recorded without asking whether the prompt appeared; from now on OnReadyToShowRating follows
    // the repeat interval.
    SetShowCount(1);
}

void RatingService::ForceShow() {
    sdk::RatingPrompt::Get().ForceShow();
}

bool RatingService::WillShowFirstRating() const {
    // The + 1 stands for the report still to come: with a threshold of 3 this turns true at a
    // count of 2. It does not consider whether that report will be a happy one.
    return isEnabled && showCount() == 0 && checkToShowRatingCount() + 1 >= firstRatingThreshold;
}

void RatingService::ForceShowTesting() {
    sdk::IRatingPrompt& prompt = sdk::RatingPrompt::Get();
    const std::string remembered = prompt.rateUrl();
    prompt.SetRateUrl(sdk::RatingPrompt::StorePageUrl(kTestAppleStoreId, kTestApplicationId));
    prompt.ForceShow();
    RestoreRateUrl(remembered).Forget();
}

int RatingService::checkToShowRatingCount() const {
    return engine::PlayerPrefs::GetInt(kCheckCountKey, 0);
}

int RatingService::showCount() const {
    return engine::PlayerPrefs::GetInt(kShowCountKey, 0);
}

void RatingService::SetCheckToShowRatingCount(int count) {
    engine::PlayerPrefs::SetInt(kCheckCountKey, count);
}

void RatingService::SetShowCount(int count) {
    engine::PlayerPrefs::SetInt(kShowCountKey, count);
}

// Reads the stored count, which OnReadyToShowRating resets before TryToShow, so those requests are
// logged with a count of 0.
void RatingService::Log(const std::string& message) const {
    LumoLog::Log(kTag, fmt::format("Rating Interval: {} - Current Count: {} -- {}",
                                   minimumGamesPlayed, checkToShowRatingCount(), message));
}

}  // namespace Lumoworks::Framework
