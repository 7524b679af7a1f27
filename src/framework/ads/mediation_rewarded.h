#pragma once
// The rewarded-video unit over the ad-mediation SDK: a request without keywords, location or
// customer id, and the SDK's nine rewarded-video events for its unit.

#include <memory>
#include <string>

#include "framework/ads/mediation_unit_events.h"
#include "framework/ads/rewarded_video_ad.h"

namespace Lumoworks::Framework::Ads {

class MediationRewarded : public RewardedVideoAd {
  public:
    MediationRewarded(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                      bool autofetch);

    // Nothing while a request is out or a video is loaded.
    void Fetch() override;
    void Show(const std::string& placement) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    bool isPlain() const override;

  private:
    MediationRewardedEvents _events;
};

}  // namespace Lumoworks::Framework::Ads
