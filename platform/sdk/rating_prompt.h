#pragma once
// The app-rating prompt: a component with its own display conditions that, when asked, requests
// the platform's in-app review or shows a rate / later / reject dialog leading to the store page.
// Set up once with the store page, the conditions and the dialog texts; Show() applies the
// conditions, ForceShow() ignores them. The platform's review flow answers asynchronously and may
// decline to show; a rate / reject answer stops later prompts, a later answer (or a review
// request) starts the postpone cool-down. A world reset puts it back to its start state.
//
// Script section "ratingPrompt":
//   "inAppReview"      bool    the platform has an in-app review flow (default true)
//   "reviewQuota"      int     review requests the platform displays; later ones are declined
//                              silently (default -1: every one is displayed)
//   "reviewLatency"    number  seconds until the review flow answers (default 0.5)
//   "answer"           string  the user's dialog answer: "rate", "later", "reject" or "none"
//                              (the dialog stays open); another value is logged and "later"
//                              answers (default "later")
//   "answerDelay"      number  seconds until the user answers the dialog (default 2)
//   "launches"         int     launches counted before this one (default 0)
//   "customEvents"     int     custom events counted before this run (default 0)
//   "secondsSinceInstall" number  age of the install when the run starts (default 0)
//
// Recorded calls (sdk "ratingPrompt"): Setup, Show {shown, reason}, ForceShow, RequestReview,
// ReviewShown, ReviewDeclined, DialogShown {title}, DialogAnswered {answer}, OpenStorePage {url},
// SetRateUrl {url}, LogCustomEvent {count}.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace sdk {

enum class RatingChoice { Rate, Later, Reject };

struct RatingPromptConditions {
    int minimumLaunches = 0;
    int minimumCustomEvents = 0;
    double delayAfterInstallSeconds = 0;
    double delayAfterLaunchSeconds = 0;
    bool requiresInternet = true;
    double postponeCooldownSeconds = 86400;
};

struct RatingPromptTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    // Empty: the dialog has no reject button.
    std::string rejectButton;
};

struct RatingPromptSetup {
    // The store page the rate button opens (see StorePageUrl).
    std::string rateUrl;
    RatingPromptConditions conditions;
    RatingPromptTexts texts;
    // Request the platform's in-app review where there is one, instead of the dialog.
    bool useInAppReview = true;
};

// Draws the prompt's dialog in place of the prompt's own; it calls the dismiss callback with the
// user's choice.
class IRatingAlertAdapter {
  public:
    virtual ~IRatingAlertAdapter() = default;
    virtual void SetDismissCallback(std::function<void(RatingChoice)> onDismiss) = 0;
    virtual void Show(const RatingPromptTexts& texts) = 0;
    virtual void Dismiss() = 0;
    // A button of the dialog was pressed.
    virtual void HandleEvent(RatingChoice choice) = 0;
};

class IRatingPrompt {
  public:
    virtual ~IRatingPrompt() = default;
    virtual void Setup(const RatingPromptSetup& setup) = 0;
    virtual bool isSetUp() const = 0;
    // Shows when every display condition holds; false (recorded with the reason) otherwise.
    virtual bool Show() = 0;
    // Shows now, whatever the conditions.
    virtual void ForceShow() = 0;
    virtual const std::string& rateUrl() const = 0;
    virtual void SetRateUrl(const std::string& url) = 0;
    // Counts one custom event for the minimum-custom-events condition.
    virtual void LogCustomEvent() = 0;
    // The dialog goes through the adapter while its owner lives (nothing: the prompt's own).
    virtual void SetAlertAdapter(IRatingAlertAdapter* adapter, engine::LifeToken owner) = 0;
};

class RatingPrompt {
  public:
    // The one in use: the stand-in, or the one given to Use().
    static IRatingPrompt& Get();
    // Puts another implementation in place until the next world reset (nothing: the stand-in).
    static void Use(IRatingPrompt* prompt);

    // The store page of an application: the App Store review page for a store id on iPhone, the
    // Play Store details page for the application identifier elsewhere.
    static std::string StorePageUrl(const std::string& appleStoreId,
                                    const std::string& applicationId);
};

}  // namespace sdk
