/*
 * Reads the ad unit ids from the settings asset at install time and registers factories for the
 * three ad units and the service that drives them. The choice between bidding and plain units is
 * settled here too, so the factories carry finished values and resolve only their services from
 * the container. The service's factory resolves the units through their base types and so does not
 * depend on which variant was chosen.
 */
#include "framework/ads/mediation_handler_installer.h"

#include "di/container.h"
#include "engine/core/log.h"
#include "framework/ads/bidding_ad_handler.h"
#include "framework/ads/bidding_banner.h"
#include "framework/ads/bidding_interstitial.h"
#include "framework/ads/mediation_banner.h"
#include "framework/ads/mediation_handler.h"
#include "framework/ads/mediation_interstitial.h"
#include "framework/ads/mediation_rewarded.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/lumo_remote_config.h"
#include "framework/engagement/rating_service.h"

namespace Lumoworks::Framework::Ads {

namespace {

constexpr bool kAutoFetch = true;

}  // namespace

void MediationHandlerInstaller::InstallBindings(di::Container& container) {
    auto asset = LumoFrameworkSettings::Load();
    if (!asset) {
        engine::Log::Error("MediationHandlerInstaller: the settings asset is missing; no ad units");
        // A default asset lets the bindings below still be made; MediationHandler passes over
        // units whose id is empty.
        asset = std::make_shared<LumoFrameworkSettings>();
    }
    AdUnitDetails ids = asset->AdUnitDetails.value_or(AdUnitDetails{});
    container.Bind<AdUnitDetails>().FromInstance(std::make_shared<AdUnitDetails>(ids));
    const std::string bannerId = ids.BannerAdUnit.Value();
    const std::string interstitialId = ids.InterstitialAdUnit.Value();
    const std::string rewardedId = ids.RewardedVideoAdUnit.Value();
    const auto& bidding = asset->BiddingKeys;
    // The app id switches bidding on as a whole, and each unit also needs its own id. With an app
    // id and a banner id but no interstitial id, the banner is a BiddingBanner and the
    // interstitial a MediationInterstitial. Without an app id both are mediation units, whatever
    // the other ids hold.
    const bool bids = !bidding.AppId.Value().empty();
    const bool bidBanner = bids && !bidding.BannerId.Value().empty();
    const bool bidInterstitial = bids && !bidding.InterstitialId.Value().empty();

    if (bids) {
        container.Bind<BiddingAdHandler>().FromMethod([](di::Container& c) {
            auto handler = std::make_shared<BiddingAdHandler>();
            handler->Construct(c.Resolve<LumoFrameworkSettings>());
            return handler;
        });
        container.AddPostResolve([](di::Container& c) {
            if (auto handler = c.Resolve<BiddingAdHandler>()) handler->Initialize();
        });
    }
    // The captures are copies because the factory can run after this method's locals are gone. A
    // bidding banner is also given the mediation ad unit id, not the bidding one. The conversion
    // to the base pointer gives both branches of the conditional a common type.
    container.Bind<BannerAd>().FromMethod([bannerId, bidBanner](di::Container& c) {
        auto analytics = c.Resolve<Analytics::LumoAnalytics>();
        return bidBanner ? std::shared_ptr<BannerAd>(
                               std::make_shared<BiddingBanner>(analytics, bannerId, kAutoFetch))
                         : std::make_shared<MediationBanner>(analytics, bannerId, kAutoFetch);
    });
    container.Bind<LumoInterstitialAd>().FromMethod([interstitialId,
                                                     bidInterstitial](di::Container& c) {
        auto analytics = c.Resolve<Analytics::LumoAnalytics>();
        return bidInterstitial
                   ? std::shared_ptr<LumoInterstitialAd>(std::make_shared<BiddingInterstitial>(
                         analytics, interstitialId, kAutoFetch))
                   : std::make_shared<MediationInterstitial>(analytics, interstitialId, kAutoFetch);
    });
    // The bidding keys play no part here: the rewarded unit is the mediation one in either case.
    container.Bind<RewardedVideoAd>().FromMethod([rewardedId](di::Container& c) {
        return std::make_shared<MediationRewarded>(c.Resolve<Analytics::LumoAnalytics>(),
                                                   rewardedId, kAutoFetch);
    });
    container.Bind<AdService>().FromMethod([ids](di::Container& c) {
        return std::make_shared<MediationHandler>(
            c.Resolve<LumoFrameworkSettings>(), c.Resolve<Analytics::LumoAnalytics>(),
            c.Resolve<Config::LumoRemoteConfig>(), c.Resolve<Framework::RatingService>(), ids,
            c.Resolve<BannerAd>(), c.Resolve<LumoInterstitialAd>(), c.Resolve<RewardedVideoAd>());
    });
}

}  // namespace Lumoworks::Framework::Ads
