/*
 * Connects the SDK's rewarded-video events to the state and completion logic of RewardedVideoAd.
 * Events that end a show pass through OnAnswer, which asks the time-out whether the show is still
 * open, while loading events go straight to the base callbacks. A show that runs out of time is
 * completed from OnShowTimeout instead.
 */
#include "framework/ads/mediation_rewarded.h"

#include <fmt/format.h>

#include <typeinfo>
#include <utility>

#include "framework/ads/ad_unit_log.h"
#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

MediationRewarded::MediationRewarded(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                     std::string adUnit, bool autofetch)
    : RewardedVideoAd(std::move(analytics), kMediationName, std::move(adUnit), autofetch) {
    // The qualified name states what holds in a constructor anyway: a derived class's override is
    // not reached.
    MediationRewarded::RegisterEvents();
}

void MediationRewarded::Fetch() {
    if (isFetching || isLoaded()) return;
    // The base sets isFetching, which blocks a second request until a loaded, failed or expired
    // event clears it.
    RewardedVideoAd::Fetch();
    sdk::Mediation::Get().RequestRewardedVideo(adUnit, "", "", sdk::Mediation::kNoLocation,
                                               sdk::Mediation::kNoLocation, "");
}

void MediationRewarded::Show(const std::string& showPlacement) {
    RewardedVideoAd::Show(showPlacement);
    sdk::Mediation::Get().ShowRewardedVideo(adUnit);
    _showTimeout.Start([this] { OnShowTimeout(); });
}

void MediationRewarded::RegisterEvents() {
    RewardedVideoAd::RegisterEvents();
    MediationRewardedEvents::Handlers handlers;
    handlers.loaded = [this] { OnAdLoadedCallback(); };
    handlers.failed = [this](const std::string& error) { OnAdFailedCallback(error); };
    handlers.failedToPlay = [this](const std::string& error) {
        // Capturing error by reference holds because OnAnswer runs the lambda before it returns.
        OnAnswer("OnRewardedVideoFailedToPlayEvent", [&] { OnAdFailedToPlayCallback(error); });
    };
    handlers.expired = [this] { OnAdExpiredCallback(); };
    handlers.receivedReward = [this] {
        OnAnswer("OnRewardedVideoReceivedRewardEvent", [this] { OnAdReceivedRewardCallback(); });
    };
    // A close that follows a reward still gets through, since Answer refuses only after a
    // time-out. It has to: Complete(true) does not fetch, and the Complete(false) reached from
    // here does.
    handlers.closed = [this] {
        OnAnswer("OnRewardedVideoClosedEvent", [this] { OnAdClosedCallback(); });
    };
    handlers.shown = [this] {
        DebugLog("OnRewardedVideoShownEvent");
        OnShowCallback();
    };
    handlers.clicked = [this] { DebugLog("OnRewardedVideoClickedEvent"); };
    handlers.leavingApplication = [this] { DebugLog("OnRewardedVideoLeavingApplicationEvent"); };
    _events.Subscribe(adUnit, std::move(handlers));
}

void MediationRewarded::UnregisterEvents() {
    RewardedVideoAd::UnregisterEvents();
    _events.Unsubscribe();
    // A unit that is being taken down must not have its show ended later by the timer.
    _showTimeout.Cancel();
}

void MediationRewarded::OnAnswer(const char* event, const std::function<void()>& answer) {
    if (_showTimeout.Answer())
        answer();
    else
        DebugLog(std::string(event) + " after the show had timed out; ignored");
}

void MediationRewarded::OnShowTimeout() {
    AdUnitWarning(TAG, mediation, adUnit,
                  fmt::format("The SDK did not answer the show within {} s; it ends not rewarded",
                              RewardedShowTimeout::kSeconds));
    Complete(false);
}

bool MediationRewarded::isPlain() const {
    // An exact type test: a class derived from this one answers false without overriding.
    return typeid(*this) == typeid(MediationRewarded);
}

}  // namespace Lumoworks::Framework::Ads
