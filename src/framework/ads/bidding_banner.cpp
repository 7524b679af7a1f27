/*
 * Runs a banner whose shows each start a header bid and whose bid answers drive the mediation
 * SDK's banner. Show attaches two handlers to a new request, and both end in OnBidAnswer, with
 * keywords or with an empty string. _isAdViewCreated links Show, OnBidAnswer and Destroy, while
 * IsShowing and the current request decide whether an answer still counts.
 */
#include "framework/ads/bidding_banner.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/ads/bidding_settings.h"
#include "framework/ads/mediation_names.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

BiddingBanner::BiddingBanner(std::shared_ptr<Analytics::LumoAnalytics> analytics,
                             std::string adUnit, bool autoFetch)
    : BannerAd(std::move(analytics), std::move(adUnit), autoFetch) {
    BiddingBanner::RegisterEvents();
}

BiddingBanner::~BiddingBanner() {
    // The bid handlers share this state, so one that runs later returns before it touches the
    // destroyed object.
    _life->alive = false;
}

std::string BiddingBanner::Mediation() const {
    return kBiddingMediationName;
}

const LumoFrameworkSettings& BiddingBanner::Settings() {
    return LoadedSettings(_settings);
}

void BiddingBanner::Show() {
    BannerAd::Show();
    if (_isAdViewCreated) {
        engine::Log::Info("BiddingBanner: showing the hidden banner again");
        // The existing banner reappears at once, without waiting for the bid started below.
        sdk::Mediation::Get().ShowBanner(AdUnit);
    }
    const std::string slot = Settings().BiddingKeys.BannerId.Value();
    _bannerBidRequest = sdk::HeaderBidding::Get().CreateBannerRequest(320, 50, slot);
    engine::Log::Info("BiddingBanner: created a 320x50 banner bid request for slot " + slot);
    // The handlers use this pointer only for comparison and never dereference it, so they do not
    // share ownership of the request.
    const sdk::BidRequest* request = _bannerBidRequest.get();
    engine::LifeToken life = _life;
    _bannerBidRequest->SetFailureHandler([this, life, request](const std::string& error) {
        if (!life->alive) return;
        engine::Log::Info("BiddingBanner: bid failed (" + error + "); requesting without keywords");
        OnBidAnswer(request, "");
    });
    _bannerBidRequest->SetSuccessHandler([this, life, request](const sdk::BidResponse& response) {
        if (!life->alive) return;
        engine::Log::Info("BiddingBanner: bid won, keywords: " + response.mediationKeywords);
        OnBidAnswer(request, response.mediationKeywords);
    });
    engine::Log::Info("BiddingBanner: bid handlers attached");
    _bannerBidRequest->SetAutoRefresh(true, kRefreshSeconds);
    engine::Log::Info("BiddingBanner: bid refresh on, every 20 s");
    // Loading comes last, so that both handlers and the refresh interval are set before an answer
    // can arrive.
    _bannerBidRequest->Load();
    engine::Log::Info("BiddingBanner: bid request loading");
}

void BiddingBanner::OnBidAnswer(const sdk::BidRequest* request, const std::string& keywords) {
    // A second Show replaces _bannerBidRequest, so an answer to the first request no longer
    // matches.
    if (request != _bannerBidRequest.get() || !IsShowing) {
        engine::Log::Info("BiddingBanner: a bid answer for a banner no longer shown is ignored");
        return;
    }
    sdk::Mediation& mediation = sdk::Mediation::Get();
    if (_isAdViewCreated) {
        mediation.RefreshBanner(AdUnit, keywords, "");
        engine::Log::Info("BiddingBanner: banner refreshed with the bid's keywords");
        return;
    }
    // Set before the SDK calls, so that an answer arriving during them would refresh this banner,
    // not request a second one.
    _isAdViewCreated = true;
    mediation.RequestBanner(AdUnit, sdk::BannerPosition::BottomCenter, {320, 50}, keywords, "");
    mediation.SetBannerAutoRefresh(AdUnit, false);
    engine::Log::Info(
        "BiddingBanner: banner requested with the bid's keywords, its own refresh off");
}

void BiddingBanner::Hide() {
    // IsShowing is tested before the base Hide runs. The bid request stays, with its refresh
    // stopped, until the next Show or Destroy.
    if (IsShowing) {
        sdk::Mediation::Get().HideBanner(AdUnit);
        if (_bannerBidRequest) _bannerBidRequest->SetAutoRefresh(false, kRefreshSeconds);
    }
    BannerAd::Hide();
}

void BiddingBanner::Destroy() {
    if (IsShowing) Hide();
    // A banner that is already hidden skips Hide above but still has its view, so this flag
    // decides whether to free it.
    if (_isAdViewCreated) {
        sdk::Mediation::Get().DestroyBanner(AdUnit);
        _isAdViewCreated = false;
    }
    // Once the request is dropped, a late answer fails the comparison in OnBidAnswer.
    _bannerBidRequest.reset();
    BannerAd::Destroy();
}

void BiddingBanner::RegisterEvents() {
    BannerAd::RegisterEvents();
    _events.Subscribe(AdUnit, {[this](float height) { OnAdLoadedCallback(height); },
                               [this](const std::string& error) { OnAdFailedCallback(error); },
                               [this] { OnAdClickedCallback(); }});
}

void BiddingBanner::UnregisterEvents() {
    BannerAd::UnregisterEvents();
    _events.Unsubscribe();
}

}  // namespace Lumoworks::Framework::Ads
