/*
 * Carries an interstitial from the show request to its end. Show hands the unit to the SDK and
 * starts a time-out that watches the shown flag; the shown event sets that flag, and the dismissed
 * event ends the time-out and closes the ad.
 */
#include "framework/ads/mediation_sdk_interstitial.h"

#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

bool MediationSdkInterstitial::IsLoaded() {
    return sdk::Mediation::Get().IsInterstitialReady(AdUnit);
}

void MediationSdkInterstitial::Show(const std::string& showPlacement) {
    // Cleared before the SDK call, so a shown event raised during that call is not overwritten.
    shown = false;
    LumoInterstitialAd::Show(showPlacement);
    sdk::Mediation::Get().ShowInterstitial(AdUnit);
    _showTimeout.Start([this] { return shown; }, [this](const std::string& m) { DebugLog(m); },
                       [this] { Complete(); });
}

MediationInterstitialEvents::Handlers MediationSdkInterstitial::ShowHandlers() {
    MediationInterstitialEvents::Handlers handlers;
    handlers.shown = [this] {
        shown = true;
        DebugLog("OnInterstitialShownEvent");
        OnShowCallback(placement);
    };
    handlers.clicked = [this] { OnAdClickedCallback(); };
    handlers.dismissed = [this] {
        // A false result means the show has already ended; running the close callback as well
        // would complete it twice.
        if (!_showTimeout.End()) {
            DebugLog("OnInterstitialDismissedEvent after the show had ended; ignored");
            return;
        }
        OnAdClosedCallback();
    };
    handlers.expired = [this] { OnAdExpiredCallback(); };
    return handlers;
}

}  // namespace Lumoworks::Framework::Ads
