/*
 * Holds the state and event flow that interstitial units share. A concrete unit passes its SDK
 * events to the protected callbacks, which update the loaded flag, raise events or end the show
 * through Complete. Fetch and Show here only do the bookkeeping and log; loading and displaying
 * are left to overrides.
 */
#include "framework/ads/lumo_interstitial_ad.h"

#include <utility>

#include "framework/ads/ad_unit_log.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

LumoInterstitialAd::LumoInterstitialAd(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                       std::string adUnit, bool autoFetch)
    : AdUnit(std::move(adUnit)), autoFetch(autoFetch), _lumoAnalytics(std::move(analytics)) {
    LumoLog::Log(TAG, "Creating an interstitial for ad unit " + AdUnit);
}

void LumoInterstitialAd::Fetch() {
    DebugLog("Fetch");
    setIsLoaded(false);
}

void LumoInterstitialAd::Show(const std::string& showPlacement) {
    placement = showPlacement;
    DebugLog("Show");
}

bool LumoInterstitialAd::IsLoaded() {
    return isLoaded();
}

void LumoInterstitialAd::RegisterEvents() {
    DebugLog("RegisterEvents");
}

void LumoInterstitialAd::UnregisterEvents() {
    DebugLog("UnregisterEvents");
    // The listeners of all four events go, not just one caller's, so they must subscribe again
    // before the unit is reused.
    OnComplete.Clear();
    OnAdClicked.Clear();
    OnAvailabilityChanged.Clear();
    OnAdFailed.Clear();
}

void LumoInterstitialAd::Destroy() {
    DebugLog("Destroy");
    UnregisterEvents();
}

void LumoInterstitialAd::AutoFetch() {
    if (autoFetch)
        Fetch();
    else
        DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

void LumoInterstitialAd::Complete() {
    // Cleared before the listeners run, so they see the unit as not loaded; if it is still so
    // afterwards, the base Fetch finds the flag unchanged and raises no second event.
    setIsLoaded(false);
    engine::Event<> listeners = std::move(OnComplete);
    // The explicit Clear guarantees an empty event whatever state the move leaves behind.
    OnComplete.Clear();
    listeners.Invoke();
    AutoFetch();
}

void LumoInterstitialAd::setIsLoaded(bool value) {
    if (_isLoaded == value) return;
    // Stored before the event, so a listener that asks isLoaded() gets the new value.
    _isLoaded = value;
    OnAvailabilityChanged.Invoke(value);
}

void LumoInterstitialAd::OnAdLoadedCallback() {
    DebugLog("OnAdLoadedCallback");
    setIsLoaded(true);
}

void LumoInterstitialAd::OnAdClickedCallback() {
    DebugLog("OnAdClickedCallback");
    OnAdClicked.Invoke();
}

void LumoInterstitialAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    Complete();
}

void LumoInterstitialAd::OnAdExpiredCallback() {
    DebugLog("OnAdExpiredCallback");
    AutoFetch();
}

void LumoInterstitialAd::OnAdFailedCallback() {
    DebugLog("OnAdFailedCallback");
    OnAdFailed.Invoke();
}

void LumoInterstitialAd::OnShowCallback(const std::string& shownPlacement) {
    DebugLog("OnShowCallback");
    if (_lumoAnalytics) _lumoAnalytics->OnInterstitialShown(shownPlacement, isPlain());
}

void LumoInterstitialAd::DebugLog(const std::string& message) const {
    AdUnitLog(TAG, Mediation(), AdUnit, message);
}

}  // namespace Lumoworks::Framework::Ads
