/*
 * Ties one interstitial's load events to a retry loop and leaves the show handling to the base
 * class. The constructor subscribes to the SDK and creates the back-off; Fetch sends the request,
 * a loaded event resets the back-off, and a failed one starts it, which leads to Fetch again.
 */
#include "framework/ads/mediation_interstitial.h"

#include <typeinfo>
#include <utility>

#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

MediationInterstitial::MediationInterstitial(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                             std::string adUnit, bool autoFetch)
    : MediationSdkInterstitial(std::move(analytics), std::move(adUnit), autoFetch) {
    // Subscribed before backOff exists: the handlers read the pointer only when an event arrives,
    // so none may be raised during the subscription itself.
    MediationInterstitial::RegisterEvents();
    backOff = ExponentialBackoff::CreateExpBackoff([this] { Fetch(); }, TAG);
}

std::string MediationInterstitial::Mediation() const {
    return kMediationName;
}

void MediationInterstitial::Fetch() {
    LumoInterstitialAd::Fetch();
    sdk::Mediation::Get().RequestInterstitial(AdUnit, "", "");
}

void MediationInterstitial::RegisterEvents() {
    LumoInterstitialAd::RegisterEvents();
    MediationInterstitialEvents::Handlers handlers = ShowHandlers();
    handlers.loaded = [this] {
        backOff->Reset();
        OnAdLoadedCallback();
    };
    handlers.failed = [this](const std::string&) {
        // With auto-fetch off a failed load is still reported, but nothing asks for another.
        if (autoFetch) backOff->Start();
        OnAdFailedCallback();
    };
    _events.Subscribe(AdUnit, std::move(handlers));
}

void MediationInterstitial::UnregisterEvents() {
    LumoInterstitialAd::UnregisterEvents();
    _events.Unsubscribe();
}

void MediationInterstitial::Destroy() {
    // The retry is stopped first so that it cannot request an ad for a destroyed unit.
    backOff->Stop();
    CancelShow();
    LumoInterstitialAd::Destroy();
}

bool MediationInterstitial::isPlain() const {
    // Compares the exact dynamic type, so a derived class gives false where a dynamic_cast would
    // succeed.
    return typeid(*this) == typeid(MediationInterstitial);
}

}  // namespace Lumoworks::Framework::Ads
