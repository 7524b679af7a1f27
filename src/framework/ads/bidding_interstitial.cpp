/*
 * Loads an interstitial in two steps: a header bid, then a mediation request that carries the
 * bid's keywords or empty ones. Fetch starts the bid, and the SDK's load results come back through
 * the handlers that RegisterEvents subscribes. Show handling comes from the base class through
 * ShowHandlers and CancelShow.
 */
#include "framework/ads/bidding_interstitial.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/ads/bidding_settings.h"
#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

BiddingInterstitial::BiddingInterstitial(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                                         std::string adUnit, bool autoFetch)
    : MediationSdkInterstitial(std::move(analytics), std::move(adUnit), autoFetch) {
    BiddingInterstitial::RegisterEvents();
}

BiddingInterstitial::~BiddingInterstitial() {
    // Bid handlers that run after this see the flag and make no mediation request.
    _life->alive = false;
}

std::string BiddingInterstitial::Mediation() const {
    return kBiddingMediationName;
}

const LumoFrameworkSettings& BiddingInterstitial::Settings() {
    return LoadedSettings(_settings);
}

void BiddingInterstitial::Fetch() {
    // The call names LumoInterstitialAd, so it bypasses any Fetch of the direct base; the
    // mediation request is left to the bid handlers below.
    LumoInterstitialAd::Fetch();
    const std::string slot = Settings().BiddingKeys.InterstitialId.Value();
    _bidRequest = sdk::HeaderBidding::Get().CreateInterstitialRequest(slot);
    // The handlers get a copy of the unit id and do not capture this object.
    const std::string unit = AdUnit;
    engine::LifeToken life = _life;
    _bidRequest->SetFailureHandler([unit, life](const std::string& error) {
        if (!life->alive) return;
        engine::Log::Info("BiddingInterstitial: bid failed (" + error +
                          "); requesting without keywords");
        sdk::Mediation::Get().RequestInterstitial(unit, "", "");
    });
    _bidRequest->SetSuccessHandler([unit, life](const sdk::BidResponse& response) {
        if (!life->alive) return;
        engine::Log::Info("BiddingInterstitial: bid won, keywords: " + response.mediationKeywords);
        sdk::Mediation::Get().RequestInterstitial(unit, response.mediationKeywords, "");
    });
    _bidRequest->Load();
}

void BiddingInterstitial::RegisterEvents() {
    // The show events come ready-made; only the two load results are filled in here, and the error
    // text is not passed on.
    MediationInterstitialEvents::Handlers handlers = ShowHandlers();
    handlers.loaded = [this] { OnAdLoadedCallback(); };
    handlers.failed = [this](const std::string&) { OnAdFailedCallback(); };
    _events.Subscribe(AdUnit, std::move(handlers));
}

void BiddingInterstitial::UnregisterEvents() {
    _events.Unsubscribe();
    LumoInterstitialAd::UnregisterEvents();
}

void BiddingInterstitial::Destroy() {
    CancelShow();
    _bidRequest.reset();
    LumoInterstitialAd::Destroy();
}

}  // namespace Lumoworks::Framework::Ads
