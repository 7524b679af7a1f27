/*
 * Copies the bidding app id from the settings into a setup record and starts the header-bidding
 * SDK with it. Construct has to come before Initialize, which without settings logs an error and
 * leaves the SDK unstarted.
 */
#include "framework/ads/bidding_ad_handler.h"

#include <utility>

#include "framework/lumo_log.h"
#include "sdk/header_bidding.h"

namespace Lumoworks::Framework::Ads {

void BiddingAdHandler::Construct(std::shared_ptr<LumoFrameworkSettings> settings) {
    _settings = std::move(settings);
}

void BiddingAdHandler::Initialize() {
    if (!_settings) {
        LumoLog::LogE(TAG, "No framework settings were given; header bidding is not started.");
        return;
    }
    sdk::BiddingSetup setup;
    setup.appId = _settings->BiddingKeys.AppId.Value();
    setup.geoLocation = true;
    setup.richMediaPolicy = sdk::RichMediaPolicy::Mediation;
    setup.testMode = false;
    setup.logging = true;
    sdk::HeaderBidding::Get().Initialize(setup);
}

}  // namespace Lumoworks::Framework::Ads
