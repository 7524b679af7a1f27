#pragma once
// What the interstitial units over the ad-mediation SDK share: readiness is the SDK's, and each
// show has a 5 s time-out for an ad that the SDK never reports as shown; a close reported after
// such a forced completion is ignored.

#include <memory>
#include <string>

#include "framework/ads/interstitial_show_timeout.h"
#include "framework/ads/lumo_interstitial_ad.h"
#include "framework/ads/mediation_unit_events.h"

namespace Lumoworks::Framework::Ads {

class MediationSdkInterstitial : public LumoInterstitialAd {
  public:
    using LumoInterstitialAd::LumoInterstitialAd;

    bool IsLoaded() override;
    void Show(const std::string& placement) override;

    bool shown = false;

  protected:
    // The shown, clicked, dismissed and expired handlers; the unit adds loaded and failed.
    MediationInterstitialEvents::Handlers ShowHandlers();
    // Stops a pending show's time-out.
    void CancelShow() { _showTimeout.Cancel(); }

    MediationInterstitialEvents _events;

  private:
    InterstitialShowTimeout _showTimeout;
};

}  // namespace Lumoworks::Framework::Ads
