/*
 * Keeps the state of one rewarded video through load, show and completion, while the derived unit
 * makes the SDK calls. Fetch marks a request as out, the SDK's answers come back through the
 * callback methods, and those that end a show meet in Complete. With auto-fetch on, a failed load
 * starts the back-off, which calls the virtual Fetch again.
 */
#include "framework/ads/rewarded_video_ad.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/time.h"
#include "framework/ads/ad_unit_log.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

RewardedVideoAd::RewardedVideoAd(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                 std::string mediation, std::string adUnit, bool autofetch)
    : adUnit(std::move(adUnit)),
      mediation(std::move(mediation)),
      autofetch(autofetch),
      _lumoAnalytics(std::move(analytics)),
      backoff(ExponentialBackoff::CreateExpBackoff([this] { Fetch(); }, TAG)) {
    // The member is named through this because the parameter of the same name has been moved from.
    LumoLog::Log(TAG, "Creating an rewarded video for ad unit " + this->adUnit);
}

void RewardedVideoAd::Fetch() {
    DebugLog("Fetch");
    setIsLoaded(false);
    isFetching = true;
    requestedTime = engine::Time::time();
}

void RewardedVideoAd::Show(const std::string& showPlacement) {
    placement = showPlacement;
    DebugLog("Show");
    setIsLoaded(false);
    hasReceivedReward = false;
}

bool RewardedVideoAd::IsLoaded() {
    return isLoaded();
}

void RewardedVideoAd::RegisterEvents() {
    DebugLog("RegisterEvents");
}

void RewardedVideoAd::UnregisterEvents() {
    DebugLog("UnregisterEvents");
    OnComplete.Clear();
    OnAdFailed.Clear();
    OnAvailabilityChanged.Clear();
}

void RewardedVideoAd::Destroy() {
    DebugLog("Destroy");
    backoff->Stop();
    UnregisterEvents();
}

void RewardedVideoAd::AutoFetch() {
    if (autofetch)
        Fetch();
    else
        DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

void RewardedVideoAd::Complete(bool complete) {
    setIsLoaded(false);
    // The listeners are moved out first, so one that starts another show from its call can add a
    // listener without it being run or dropped here. Clear then puts the moved-from event into a
    // known empty state.
    engine::Event<bool> listeners = std::move(OnComplete);
    OnComplete.Clear();
    listeners.Invoke(complete);
    hasReceivedReward = false;
    if (complete) {
        if (_lumoAnalytics) _lumoAnalytics->OnRewardedComplete(placement, isPlain());
        // The next fetch is left to the close event, which calls Complete(false).
        return;
    }
    AutoFetch();
}

void RewardedVideoAd::setIsLoaded(bool value) {
    if (_isLoaded == value) return;
    // Set before the event, so a listener that asks isLoaded() gets the new value.
    _isLoaded = value;
    OnAvailabilityChanged.Invoke(value);
}

void RewardedVideoAd::OnAdLoadedCallback() {
    // A request at 12.0 s that loads at 14.5 s gives 2.5.
    adLoadedTime = engine::Time::time() - requestedTime;
    DebugLog(fmt::format("OnAdLoadedCallback Load Time: {}", adLoadedTime));
    setIsLoaded(true);
    backoff->Reset();
    isFetching = false;
}

void RewardedVideoAd::OnAdFailedCallback(const std::string& error) {
    DebugLog("OnAdFailedCallback, error: " + error);
    // Cleared before the retry is started, because MediationRewarded::Fetch returns at once while
    // it is set.
    isFetching = false;
    if (autofetch) backoff->Start();
    OnAdFailed.Invoke();
}

void RewardedVideoAd::OnAdFailedToPlayCallback(const std::string& error) {
    DebugLog("OnAdFailedToPlayCallback, error: " + error);
    Complete(false);
}

void RewardedVideoAd::OnAdExpiredCallback() {
    DebugLog("OnAdExpiredCallback");
    // Either flag left set would make MediationRewarded::Fetch return without a request.
    setIsLoaded(false);
    isFetching = false;
    AutoFetch();
}

void RewardedVideoAd::OnAdReceivedRewardCallback() {
    DebugLog("OnAdReceivedRewardCallback");
    hasReceivedReward = true;
    Complete(true);
}

void RewardedVideoAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    Complete(false);
}

void RewardedVideoAd::OnShowCallback() {
    DebugLog("OnShowCallback");
    if (_lumoAnalytics) _lumoAnalytics->OnRewardedShown(placement);
}

void RewardedVideoAd::DebugLog(const std::string& message) const {
    AdUnitLog(TAG, mediation, adUnit, message);
}

}  // namespace Lumoworks::Framework::Ads
