#pragma once
// The rewarded-video unit over the ad-mediation SDK: a request without keywords, location or
// customer id, and the SDK's nine rewarded-video events for its unit. A show that the SDK leaves
// unanswered ends as not rewarded at its time-out; a reward, close or failure to play reported
// after that is ignored.

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/mediation_unit_events.h"
#include "framework/ads/rewarded_show_timeout.h"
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
    // Runs the SDK's answer to the show unless the show has timed out.
    void OnAnswer(const char* event, const std::function<void()>& answer);
    void OnShowTimeout();

    MediationRewardedEvents _events;
    RewardedShowTimeout _showTimeout;
};

}  // namespace Lumoworks::Framework::Ads
