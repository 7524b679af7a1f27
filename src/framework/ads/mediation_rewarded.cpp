/*
 * Connects the rewarded-video state kept by the base class to the SDK. Fetch and Show update the
 * base state first and then call the SDK, whose events come back through the handlers registered
 * in the constructor and drive the base callbacks.
 */
#include "framework/ads/mediation_rewarded.h"

#include <typeinfo>
#include <utility>

#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

MediationRewarded::MediationRewarded(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                     std::string adUnit, bool autofetch)
    : RewardedVideoAd(std::move(analytics), kMediationName, std::move(adUnit), autofetch) {
    // Subscribing happens here because a virtual call from the base constructor would not reach
    // this class's override.
    MediationRewarded::RegisterEvents();
}

void MediationRewarded::Fetch() {
    // The base Fetch would clear the loaded flag and restart the load timing, so a surplus call
    // must return before it. The loaded, failed and expired callbacks clear isFetching.
    if (isFetching || isLoaded()) return;
    RewardedVideoAd::Fetch();
    sdk::Mediation::Get().RequestRewardedVideo(adUnit, "", "", sdk::Mediation::kNoLocation,
                                               sdk::Mediation::kNoLocation, "");
}

void MediationRewarded::Show(const std::string& showPlacement) {
    // Runs before the SDK call so that the placement is recorded and the reward flag cleared by
    // the time events of this show arrive.
    RewardedVideoAd::Show(showPlacement);
    sdk::Mediation::Get().ShowRewardedVideo(adUnit);
}

void MediationRewarded::RegisterEvents() {
    RewardedVideoAd::RegisterEvents();
    MediationRewardedEvents::Handlers handlers;
    handlers.loaded = [this] { OnAdLoadedCallback(); };
    handlers.failed = [this](const std::string& error) { OnAdFailedCallback(error); };
    handlers.failedToPlay = [this](const std::string& error) { OnAdFailedToPlayCallback(error); };
    handlers.expired = [this] { OnAdExpiredCallback(); };
    handlers.receivedReward = [this] { OnAdReceivedRewardCallback(); };
    handlers.closed = [this] { OnAdClosedCallback(); };
    handlers.shown = [this] {
        DebugLog("OnRewardedVideoShownEvent");
        OnShowCallback();
    };
    handlers.clicked = [this] { DebugLog("OnRewardedVideoClickedEvent"); };
    handlers.leavingApplication = [this] { DebugLog("OnRewardedVideoLeavingApplicationEvent"); };
    _events.Subscribe(adUnit, std::move(handlers));
}

void MediationRewarded::UnregisterEvents() {
    // The base Destroy calls this virtually, so destroying the unit ends the SDK subscriptions as
    // well as the listeners.
    RewardedVideoAd::UnregisterEvents();
    _events.Unsubscribe();
}

bool MediationRewarded::isPlain() const {
    return typeid(*this) == typeid(MediationRewarded);
}

}  // namespace Lumoworks::Framework::Ads
