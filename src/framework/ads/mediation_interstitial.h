#pragma once
// The interstitial unit over the ad-mediation SDK: readiness is the SDK's, failed loads are
// retried through the back-off, and each show has a 5 s time-out for an ad that the SDK never
// reports as shown; a close reported after such a forced completion is ignored.

#include <memory>
#include <string>

#include "framework/ads/exponential_backoff.h"
#include "framework/ads/interstitial_show_timeout.h"
#include "framework/ads/lumo_interstitial_ad.h"
#include "framework/ads/mediation_unit_events.h"

namespace Lumoworks::Framework::Ads {

class MediationInterstitial : public LumoInterstitialAd {
  public:
    MediationInterstitial(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                          bool autoFetch);

    std::string Mediation() const override;
    void Fetch() override;
    bool IsLoaded() override;
    void Show(const std::string& placement) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    // Also stops a pending retry and the show's time-out.
    void Destroy() override;
    bool isPlain() const override;

    bool shown = false;

  private:
    MediationInterstitialEvents _events;
    InterstitialShowTimeout _showTimeout;
    std::unique_ptr<ExpBackoff> backOff;
};

}  // namespace Lumoworks::Framework::Ads
