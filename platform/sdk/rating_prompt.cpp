/*
 * Decides whether a rating prompt may appear, runs a review request or a dialog, and remembers the
 * outcome for the next decision. Show asks Refusal first, while ForceShow goes straight to
 * Display, which picks between the two flows. Scripted answers and an adapter's callback both end
 * in Answer, which closes the dialog and sets the rated, rejected or postponed state that Refusal
 * reads. Earlier launches, events and install age come from the script and are read again at each
 * check.
 */
#include "sdk/rating_prompt.h"

#include <cstdint>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kSdk = "ratingPrompt";

std::string ChoiceName(RatingChoice choice) {
    switch (choice) {
        case RatingChoice::Rate:
            return "rate";
        case RatingChoice::Later:
            return "later";
        case RatingChoice::Reject:
            return "reject";
    }
    return "later";
}

// An empty result means the user never answers, which differs from "later": no cool-down starts
// and the dialog stays open.
std::optional<RatingChoice> ScriptedAnswer() {
    const std::string answer = Script::Value<std::string>(kSdk, "answer", "later");
    if (answer == "rate") return RatingChoice::Rate;
    if (answer == "reject") return RatingChoice::Reject;
    if (answer == "none") return std::nullopt;
    if (answer != "later")
        engine::Log::Warning("ratingPrompt: unknown dialog answer \"" + answer + "\"; later");
    return RatingChoice::Later;
}

// The launch delay, install age and cool-down all use this one clock, so its readings can be
// compared and subtracted.
double Now() {
    return engine::Time::unscaledTimeAsDouble();
}

class RatingPromptStandIn : public IRatingPrompt {
  public:
    void Setup(const RatingPromptSetup& setup) override {
        // A repeated Setup replaces the texts, the conditions and any address given to SetRateUrl,
        // but keeps the rated and rejected flags, the cool-down and the event count.
        setup_ = setup;
        setUp_ = true;
        const auto& c = setup.conditions;
        Record::Write(kSdk, "Setup",
                      {{"rateUrl", setup.rateUrl},
                       {"minimumLaunches", c.minimumLaunches},
                       {"minimumCustomEvents", c.minimumCustomEvents},
                       {"delayAfterInstall", c.delayAfterInstallSeconds},
                       {"delayAfterLaunch", c.delayAfterLaunchSeconds},
                       {"requiresInternet", c.requiresInternet},
                       {"postponeCooldown", c.postponeCooldownSeconds},
                       {"title", setup.texts.title},
                       {"message", setup.texts.message},
                       {"rateButton", setup.texts.rateButton},
                       {"postponeButton", setup.texts.postponeButton},
                       {"rejectButton", setup.texts.rejectButton},
                       {"useInAppReview", setup.useInAppReview}});
    }

    bool isSetUp() const override { return setUp_; }

    bool Show() override {
        const std::string refusal = Refusal();
        if (!refusal.empty()) {
            Record::Write(kSdk, "Show", {{"shown", false}, {"reason", refusal}});
            return false;
        }
        Record::Write(kSdk, "Show", {{"shown", true}});
        Display();
        return true;
    }

    void ForceShow() override {
        Record::Write(kSdk, "ForceShow");
        // Refusal is not consulted, so the prompt appears even after a reject or during the
        // cool-down.
        Display();
    }

    const std::string& rateUrl() const override { return setup_.rateUrl; }

    void SetRateUrl(const std::string& url) override {
        setup_.rateUrl = url;
        Record::Write(kSdk, "SetRateUrl", {{"url", url}});
    }

    void LogCustomEvent() override {
        ++customEvents_;
        Record::Write(kSdk, "LogCustomEvent", {{"count", customEvents_}});
    }

    void SetAlertAdapter(IRatingAlertAdapter* adapter, engine::LifeToken owner) override {
        adapter_ = adapter;
        adapterOwner_ = std::move(owner);
        // Routes the adapter's choice into the same Answer as the scripted one. A null adapter
        // simply brings the scripted dialog back.
        if (adapter_) adapter_->SetDismissCallback([this](RatingChoice choice) { Answer(choice); });
    }

  private:
    // Why the prompt may not show now; empty when it may.
    std::string Refusal() const {
        const auto& c = setup_.conditions;
        const double now = Now();
        // The first failing check names the reason: a rated prompt that also lacks launches
        // reports "already rated".
        if (!setUp_) return "not set up";
        if (rated_) return "already rated";
        if (rejected_) return "rejected";
        if (dialogOpen_) return "already showing";
        // Counts in 64 bits: a scripted count may be the largest int.
        if (int64_t{Script::Value(kSdk, "launches", 0)} + 1 < c.minimumLaunches) return "launches";
        // Adds this run's events to the scripted earlier ones: 3 scripted and 2 logged meet a
        // minimum of 5 but not of 6.
        if (int64_t{Script::Value(kSdk, "customEvents", 0)} + customEvents_ < c.minimumCustomEvents)
            return "custom events";
        // The script gives the age at the start of the run and the clock adds the rest: 3600
        // scripted at 120 seconds into the run makes 3720.
        if (Script::Value(kSdk, "secondsSinceInstall", 0.0) + now < c.delayAfterInstallSeconds)
            return "install age";
        if (now < c.delayAfterLaunchSeconds) return "launch delay";
        if (c.requiresInternet && engine::Application::internetReachability() ==
                                      engine::NetworkReachability::NotReachable)
            return "no internet";
        // Postponed at 100 with a cool-down of 60, the prompt is refused at 159 and allowed again
        // at 160.
        if (postponedAt_ && now - *postponedAt_ < c.postponeCooldownSeconds) return "postponed";
        return "";
    }

    void Display() {
        // Both the setup and the scripted platform must offer the review; otherwise the dialog is
        // used.
        if (setup_.useInAppReview && Script::Value(kSdk, "inAppReview", true))
            RequestReview();
        else
            ShowDialog();
    }

    // The platform's flow reports nothing back, so a request counts as an offer.
    void RequestReview() {
        Record::Write(kSdk, "RequestReview");
        // Set when the request is made, so the cool-down runs even if the review is later
        // declined.
        postponedAt_ = Now();
        Scheduler::After(Script::Value(kSdk, "reviewLatency", 0.5), [this] {
            // Read when the flow answers, not when it is requested. A quota of 2 shows two reviews
            // and declines the third, 0 declines all, and a negative value sets no limit.
            const int quota = Script::Value(kSdk, "reviewQuota", -1);
            if (quota < 0 || reviewsShown_ < quota) {
                ++reviewsShown_;
                Record::Write(kSdk, "ReviewShown");
            } else {
                Record::Write(kSdk, "ReviewDeclined");
            }
        });
    }

    void ShowDialog() {
        // Set before the adapter is called, since an adapter may report a choice from inside Show
        // and Answer ignores choices while this is false.
        dialogOpen_ = true;
        Record::Write(kSdk, "DialogShown", {{"title", setup_.texts.title}});
        // The adapter is a raw pointer, so its owner's token is tested before it is used. With a
        // dead owner the scripted answer takes over.
        if (adapter_ && adapterOwner_ && adapterOwner_->alive) {
            adapter_->Show(setup_.texts);
            return;
        }
        const std::optional<RatingChoice> answer = ScriptedAnswer();
        // The dialog stays open, so later Show calls are refused with "already showing".
        if (!answer) return;
        const RatingChoice choice = *answer;
        Scheduler::After(Script::Value(kSdk, "answerDelay", 2.0),
                         [this, choice] { Answer(choice); });
    }

    void Answer(RatingChoice choice) {
        // Only the first choice for an open dialog counts; a repeated button press cannot open the
        // store page twice.
        if (!dialogOpen_) return;
        dialogOpen_ = false;
        Record::Write(kSdk, "DialogAnswered", {{"answer", ChoiceName(choice)}});
        switch (choice) {
            case RatingChoice::Rate:
                rated_ = true;
                Record::Write(kSdk, "OpenStorePage", {{"url", setup_.rateUrl}});
                engine::Application::OpenURL(setup_.rateUrl);
                break;
            case RatingChoice::Later:
                postponedAt_ = Now();
                break;
            case RatingChoice::Reject:
                rejected_ = true;
                break;
        }
    }

    RatingPromptSetup setup_;
    bool setUp_ = false;
    bool rated_ = false;
    bool rejected_ = false;
    bool dialogOpen_ = false;
    // Empty until the first postponement. A plain 0 would read as a postponement at time zero and,
    // with the default cool-down, block the prompt for the first day of a run.
    std::optional<double> postponedAt_;
    // Events of this run only; the scripted earlier count is added in Refusal.
    int customEvents_ = 0;
    int reviewsShown_ = 0;
    // Not owned; usable only while adapterOwner_ reports its owner alive.
    IRatingAlertAdapter* adapter_ = nullptr;
    engine::LifeToken adapterOwner_;
};

using Slot = StandInSlot<IRatingPrompt, RatingPromptStandIn>;

}  // namespace

IRatingPrompt& RatingPrompt::Get() {
    return Slot::Get();
}

void RatingPrompt::Use(IRatingPrompt* prompt) {
    Slot::Use(prompt);
}

// The store id is passed without its prefix, which is added here: "123" becomes "id123". Platforms
// other than iPhone use the application id and ignore the store id. Both are inserted unescaped.
std::string RatingPrompt::StorePageUrl(const std::string& appleStoreId,
                                       const std::string& applicationId) {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        return "https://apps.apple.com/app/id" + appleStoreId + "?action=write-review";
    return "https://play.google.com/store/apps/details?id=" + applicationId;
}

}  // namespace sdk
