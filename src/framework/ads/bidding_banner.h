#pragma once
// The banner unit with header bidding: each show bids for the bidding banner slot (320 x 50,
// bidding again every 20 s) and the bid's keywords, or none when the bid fails, go into the
// mediation SDK's banner request: the first answer creates the banner, later ones refresh it.
// The mediation SDK's own refresh is off; there is no retry. Showing a hidden banner makes it
// visible again; destroying it frees the banner even when hidden.

#include <memory>
#include <string>

#include "framework/ads/banner_ad.h"
#include "framework/ads/mediation_unit_events.h"
#include "framework/lumo_framework_settings.h"
#include "sdk/header_bidding.h"

namespace Lumoworks::Framework::Ads {

class BiddingBanner : public BannerAd {
  public:
    static constexpr double kRefreshSeconds = 20;

    BiddingBanner(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                  bool autoFetch);
    ~BiddingBanner() override;

    std::string Mediation() const override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // The settings asset (its editor values), loaded on first use.
    const LumoFrameworkSettings& Settings();

  private:
    // The bid's answer; answers of an earlier request, or while hidden, are ignored.
    void OnBidAnswer(const sdk::BidRequest* request, const std::string& keywords);

    std::shared_ptr<sdk::BidRequest> _bannerBidRequest;
    bool _isAdViewCreated = false;
    std::shared_ptr<LumoFrameworkSettings> _settings;
    MediationBannerEvents _events;
    std::shared_ptr<engine::LifeState> _life = std::make_shared<engine::LifeState>();
};

}  // namespace Lumoworks::Framework::Ads
