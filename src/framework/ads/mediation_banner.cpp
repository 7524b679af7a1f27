/*
 * Connects a banner unit to the mediation SDK. RegisterEvents subscribes to the SDK's events for
 * AdUnit; a failed load starts the back-off, whose callback is AutoFetch, and a successful one
 * resets it. Show and Hide pair the SDK calls with the base class's own handling.
 */
#include "framework/ads/mediation_banner.h"

#include <typeinfo>
#include <utility>

#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

MediationBanner::MediationBanner(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                 std::string adUnit, bool autoFetch)
    : BannerAd(std::move(analytics), std::move(adUnit), autoFetch) {
    // Created before the events are registered, because the load handlers use backoff without a
    // null test.
    backoff = ExponentialBackoff::CreateExpBackoff([this] { AutoFetch(); }, TAG);
    MediationBanner::RegisterEvents();
}

std::string MediationBanner::Mediation() const {
    return kMediationName;
}

void MediationBanner::Show() {
    BannerAd::Show();
    sdk::Mediation::Get().RequestBanner(AdUnit, sdk::BannerPosition::BottomCenter, {320, 50}, "",
                                        "");
}

void MediationBanner::Hide() {
    // Tested before the base class hides, so the decision rests on IsShowing as it stood on entry.
    if (IsShowing) sdk::Mediation::Get().DestroyBanner(AdUnit);
    BannerAd::Hide();
}

void MediationBanner::Destroy() {
    if (IsShowing) sdk::Mediation::Get().DestroyBanner(AdUnit);
    BannerAd::Destroy();
}

void MediationBanner::RegisterEvents() {
    BannerAd::RegisterEvents();
    _events.Subscribe(AdUnit, {[this](float height) {
                                   OnAdLoadedCallback(height);
                                   // Also cancels a waiting retry, and the next failure is retried
                                   // at once with delay 0.
                                   backoff->Reset();
                               },
                               [this](const std::string& error) {
                                   OnAdFailedCallback(error);
                                   backoff->Start();
                               },
                               [this] { OnAdClickedCallback(); }});
}

void MediationBanner::UnregisterEvents() {
    BannerAd::UnregisterEvents();
    _events.Unsubscribe();
}

bool MediationBanner::isPlain() const {
    // Compares the exact type, so a subclass that does not override this is not plain.
    return typeid(*this) == typeid(MediationBanner);
}

}  // namespace Lumoworks::Framework::Ads
