#pragma once
// The banner unit over the ad-mediation SDK: a bottom-centre banner of at most 320 x 50, its
// failed loads retried through the back-off (which shows again when auto-fetch is on).

#include <memory>
#include <string>

#include "framework/ads/banner_ad.h"
#include "framework/ads/mediation_unit_events.h"

namespace Lumoworks::Framework::Ads {

class MediationBanner : public BannerAd {
  public:
    MediationBanner(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                    bool autoFetch);

    std::string Mediation() const override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    bool isPlain() const override;

  private:
    MediationBannerEvents _events;
};

}  // namespace Lumoworks::Framework::Ads
