#pragma once
// The plain interstitial unit over the ad-mediation SDK: failed loads are retried through the
// back-off; shows as every unit over the SDK.

#include <memory>
#include <string>

#include "framework/ads/exponential_backoff.h"
#include "framework/ads/mediation_sdk_interstitial.h"

namespace Lumoworks::Framework::Ads {

class MediationInterstitial : public MediationSdkInterstitial {
  public:
    MediationInterstitial(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                          bool autoFetch);

    std::string Mediation() const override;
    void Fetch() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    // Also stops a pending retry and the show's time-out.
    void Destroy() override;
    bool isPlain() const override;

  private:
    std::unique_ptr<ExpBackoff> backOff;
};

}  // namespace Lumoworks::Framework::Ads
