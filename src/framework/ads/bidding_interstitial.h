#pragma once
// The interstitial unit with header bidding: each fetch bids for the bidding interstitial slot
// and the bid's keywords, or none when the bid fails, go into the mediation SDK's interstitial
// request. A failed load is not retried until the next fetch. Shows behave as the plain
// mediation interstitial's, 5 s time-out included.

#include <memory>
#include <string>

#include "framework/ads/mediation_sdk_interstitial.h"
#include "framework/lumo_framework_settings.h"
#include "sdk/header_bidding.h"

namespace Lumoworks::Framework::Ads {

class BiddingInterstitial : public MediationSdkInterstitial {
  public:
    BiddingInterstitial(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                        bool autoFetch);
    ~BiddingInterstitial() override;

    std::string Mediation() const override;
    void Fetch() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    // Also stops the show's time-out.
    void Destroy() override;

    // The settings asset (its editor values), loaded on first use.
    const LumoFrameworkSettings& Settings();

  private:
    std::shared_ptr<sdk::BidRequest> _bidRequest;
    std::shared_ptr<LumoFrameworkSettings> _settings;
    std::shared_ptr<engine::LifeState> _life = std::make_shared<engine::LifeState>();
};

}  // namespace Lumoworks::Framework::Ads
