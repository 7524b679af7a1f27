#include "framework/ads/mediation_interstitial.h"

#include <typeinfo>
#include <utility>

#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

MediationInterstitial::MediationInterstitial(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                             std::string adUnit, bool autoFetch)
    : LumoInterstitialAd(std::move(analytics), std::move(adUnit), autoFetch) {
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

bool MediationInterstitial::IsLoaded() {
    return sdk::Mediation::Get().IsInterstitialReady(AdUnit);
}

void MediationInterstitial::Show(const std::string& showPlacement) {
    shown = false;
    LumoInterstitialAd::Show(showPlacement);
    sdk::Mediation::Get().ShowInterstitial(AdUnit);
    _showTimeout.Start([this] { return shown; }, [this](const std::string& m) { DebugLog(m); },
                       [this] { Complete(); });
}

void MediationInterstitial::RegisterEvents() {
    LumoInterstitialAd::RegisterEvents();
    MediationInterstitialEvents::Handlers handlers;
    handlers.shown = [this] {
        shown = true;
        DebugLog("OnInterstitialShownEvent");
        OnShowCallback(placement);
    };
    handlers.loaded = [this] {
        backOff->Reset();
        OnAdLoadedCallback();
    };
    handlers.clicked = [this] { OnAdClickedCallback(); };
    handlers.dismissed = [this] {
        if (!_showTimeout.End()) {
            DebugLog("OnInterstitialDismissedEvent after the show had ended; ignored");
            return;
        }
        OnAdClosedCallback();
    };
    handlers.expired = [this] { OnAdExpiredCallback(); };
    handlers.failed = [this](const std::string&) {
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
    backOff->Stop();
    _showTimeout.Cancel();
    LumoInterstitialAd::Destroy();
}

bool MediationInterstitial::isPlain() const {
    return typeid(*this) == typeid(MediationInterstitial);
}

}  // namespace Lumoworks::Framework::Ads
