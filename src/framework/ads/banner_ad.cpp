/*
 * Keeps a banner's showing flag and turns a concrete unit's SDK callbacks into events for its
 * listeners. Show, Hide and Destroy do no SDK work here, so an override has to call them beside
 * its own. Destroy ends in the virtual UnregisterEvents, so an override's clean-up runs too.
 */
#include "framework/ads/banner_ad.h"

#include <fmt/format.h>

#include <utility>

#include "framework/ads/ad_unit_log.h"
#include "framework/analytics/lumo_analytics.h"

namespace Lumoworks::Framework::Ads {

BannerAd::BannerAd(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                   bool autoFetch)
    : AdUnit(std::move(adUnit)), _lumoAnalytics(std::move(analytics)), _autoFetch(autoFetch) {}

void BannerAd::Show() {
    IsShowing = true;
    DebugLog("Show");
}

void BannerAd::Hide() {
    IsShowing = false;
    // backoff stays null in units that do not retry. Stopping it keeps a pending retry from acting
    // on a hidden banner.
    if (backoff) backoff->Stop();
    DebugLog("Hide");
}

void BannerAd::Destroy() {
    IsShowing = false;
    if (backoff) backoff->Stop();
    DebugLog("Destroy");
    UnregisterEvents();
}

void BannerAd::RegisterEvents() {
    DebugLog("RegisterEvents");
}

void BannerAd::UnregisterEvents() {
    DebugLog("UnregisterEvents");
    OnAdShown.Clear();
    OnAdClicked.Clear();
    OnAdFailed.Clear();
}

void BannerAd::AutoFetch() {
    if (_autoFetch)
        Show();
    else
        DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

void BannerAd::OnAdLoadedCallback(float height) {
    DebugLog(fmt::format("OnAdLoadedCallback, height: {}", height));
    OnAdShown.Invoke(height);
    // Runs after the listeners, and for each load callback, so a refreshed banner is reported
    // again.
    if (_lumoAnalytics) _lumoAnalytics->OnBannerRefresh(isPlain());
}

void BannerAd::OnAdFailedCallback(const std::string& error) {
    DebugLog("OnAdFailedCallback, error: " + error);
    OnAdFailed.Invoke();
}

void BannerAd::OnAdClickedCallback() {
    DebugLog("OnAdClickedCallback");
    OnAdClicked.Invoke();
}

void BannerAd::DebugLog(const std::string& message) const {
    AdUnitLog(TAG, Mediation(), AdUnit, message);
}

}  // namespace Lumoworks::Framework::Ads
