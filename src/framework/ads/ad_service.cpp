/*
 * Decides whether a requested ad may be shown and answers the caller when it may not. The show
 * methods run their checks in order, and a refused full-screen ad logs the reason and runs its
 * callback at once. When one goes ahead, listeners are attached to the unit before Show, so both
 * the display conditions and the caller learn of its end. Banner state and SDK readiness are
 * shared between instances, while the units, conditions and last show time belong to one service.
 */
#include "framework/ads/ad_service.h"

#include <limits>
#include <utility>

#include "framework/analytics/lumo_analytics.h"
#include "framework/engagement/rating_service.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

AdService::AdService(std::shared_ptr<LumoFrameworkSettings> settings,
                     std::shared_ptr<Analytics::LumoAnalytics> analytics,
                     std::shared_ptr<Config::LumoRemoteConfig> remoteConfig,
                     std::shared_ptr<Framework::RatingService> ratingService,
                     AdUnitDetails adUnitDetails, std::shared_ptr<BannerAd> bannerAd,
                     std::shared_ptr<LumoInterstitialAd> interstitialAd,
                     std::shared_ptr<RewardedVideoAd> rewardedVideoAd)
    : bannerAd(std::move(bannerAd)),
      interstitialAd(std::move(interstitialAd)),
      rewardedVideoAd(std::move(rewardedVideoAd)),
      _settings(std::move(settings)),
      _analytics(std::move(analytics)),
      _remoteConfig(std::move(remoteConfig)),
      _ratingService(std::move(ratingService)) {
    // From here on _settings is never null, which is why the other methods use it unchecked.
    if (!_settings) {
        LumoLog::LogE("AdService", "No framework settings were given; the defaults apply.");
        _settings = std::make_shared<LumoFrameworkSettings>();
    }
    // These details are shared, so constructing another service replaces them for existing
    // instances too.
    _adUnitDetails = std::move(adUnitDetails);
}

AdService::~AdService() {
    // Subscriptions may hold the life state longer than the service exists, so the flag, not the
    // state's destruction, tells them to stop.
    _life->alive = false;
}

void AdService::ShowBanner() {
    if (!_settings->IsAdsEnabled()) {
        DebugLog("Ads are disabled. Banner is not displayed.");
        return;
    }
    if (!_isSdkInitialized) {
        DebugLog("Banner will show after " + TAG() + "  init");
        // Only the wish is recorded here; HideBanner withdraws it while the SDK is still not
        // initialised.
        _bannerShouldShow = true;
        return;
    }
    if (!bannerAd) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    if (_bannerShown) {
        DebugLog("Banner is already showing");
        return;
    }
    _bannerShown = true;
    DebugLog("Showing banner ...");
    bannerAd->Show();
}

void AdService::HideBanner() {
    if (!_isSdkInitialized) {
        DebugLog("Banner will no longer show after " + TAG() + " init");
        _bannerShouldShow = false;
        return;
    }
    if (!bannerAd) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    if (!_bannerShown) {
        DebugLog("Banner is not displayed");
        return;
    }
    _bannerShown = false;
    DebugLog("Hiding banner ...");
    bannerAd->Hide();
}

void AdService::ShowInterstitial(const std::string& placement, std::function<void()> onComplete) {
    if (!_settings->IsAdsEnabled()) {
        DebugLog("Ads are disabled. Interstitial is not displayed.");
        InterstitialNotShown(onComplete);
        return;
    }
    if (!interstitialAd) {
        DebugLog("No registered interstitial ad unit.");
        InterstitialNotShown(onComplete);
        return;
    }
    // A missing conditions object counts as conditions not met, so one has to be set before an
    // interstitial can get past this point.
    if (!interstitialAdDisplayConditions || !interstitialAdDisplayConditions->AreConditionsMet()) {
        DebugLog("Interstitial ad display conditions are not met.");
        InterstitialNotShown(onComplete);
        return;
    }
    if (!interstitialAd->IsLoaded()) {
        DebugLog("Interstitial ad is not loaded yet.");
        InterstitialNotShown(onComplete);
        return;
    }
    // Attached before Show, so a completion raised during Show itself is not missed.
    AttachToInterstitial(std::move(onComplete));
    // Passes false because an ad takes this chance; the refusals above pass true through
    // InterstitialNotShown.
    if (_ratingService) _ratingService->OnReadyToShowRating(false);
    interstitialAd->Show(placement);
    lastAdShowTime = engine::DateTime::UtcNow();
}

// Asks only whether a unit is loaded: the ads setting, the display conditions and the rating cue
// play no part.
void AdService::ForceToShowInterstitial(std::function<void()> onComplete) {
    if (interstitialAd && interstitialAd->IsLoaded()) {
        AttachToInterstitial(std::move(onComplete));
        interstitialAd->Show("");
        return;
    }
    DebugLog(interstitialAd ? "Interstitial ad is not loaded yet."
                            : "No registered interstitial ad unit.");
    if (onComplete) onComplete();
}

void AdService::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
    if (rewardedVideoAd && rewardedVideoAd->IsLoaded()) {
        DebugLog("Displaying a rewarded video ad ...");
        // The listener holds the conditions weakly and does not capture the service, so a unit
        // that outlives the service neither keeps the conditions alive nor reaches a destroyed
        // object.
        std::weak_ptr<InterstitialAdDisplayConditions> conditions = interstitialAdDisplayConditions;
        rewardedVideoAd->OnComplete.Subscribe([conditions](bool completed) {
            if (auto live = conditions.lock()) live->RewardedVideoDisplayed(completed);
        });
        rewardedVideoAd->OnComplete.Subscribe([onComplete](bool completed) {
            if (onComplete) onComplete(completed);
        });
        rewardedVideoAd->Show(placement);
        lastAdShowTime = engine::DateTime::UtcNow();
        return;
    }
    DebugLog(rewardedVideoAd ? "Rewarded video ad is not loaded yet."
                             : "No registered rewarded video ad unit.");
    if (onComplete) onComplete(false);
}

bool AdService::IsBannerShowing() {
    // Reports the last accepted show or hide request, not whether the unit has loaded or drawn a
    // banner.
    return _bannerShown;
}

bool AdService::HasInterstitial() {
    return interstitialAd && interstitialAd->IsLoaded();
}

bool AdService::HasRewardedVideo() {
    return rewardedVideoAd && rewardedVideoAd->IsLoaded();
}

int AdService::GetSecondsSinceLastAd() {
    // Integer division drops the fraction, so 59.9 seconds gives 59. If the clock was set back
    // since the last ad, the result can be negative.
    const int64_t seconds =
        (engine::DateTime::UtcNow() - lastAdShowTime).Ticks() / engine::TimeSpan::TicksPerSecond;
    // The 64-bit count can exceed an int: a span of 100 years is about 3.16 billion seconds and
    // comes back as 2147483647.
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

void AdService::DestroyAds() {
    if (bannerAd) bannerAd->Destroy();
    if (interstitialAd) interstitialAd->Destroy();
    if (rewardedVideoAd) rewardedVideoAd->Destroy();
    // Without this reset a later ShowBanner would stop at its already-showing check.
    _bannerShown = false;
}

void AdService::OnGameStarted() {
    // Pacing is optional: with no conditions object set, level starts and ends are simply not
    // counted.
    if (interstitialAdDisplayConditions) interstitialAdDisplayConditions->GameStarted();
}

void AdService::OnGamePlayed() {
    if (interstitialAdDisplayConditions) interstitialAdDisplayConditions->GamePlayed();
}

void AdService::DebugLog(const std::string& message) const {
    LumoLog::Log(TAG(), message);
}

void AdService::AttachToInterstitial(std::function<void()> onComplete) {
    DebugLog("Displaying an interstitial ad ...");
    std::weak_ptr<InterstitialAdDisplayConditions> conditions = interstitialAdDisplayConditions;
    interstitialAd->OnComplete.Subscribe([conditions] {
        if (auto live = conditions.lock()) live->InterstitialDisplayed();
    });
    // The callback is moved into the listener, which may run long after ShowInterstitial has
    // returned.
    interstitialAd->OnComplete.Subscribe([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void AdService::InterstitialNotShown(const std::function<void()>& onComplete) {
    // The rating cue comes before the callback, because the callback may move the game on, for
    // instance by reloading the game scene.
    if (_ratingService) _ratingService->OnReadyToShowRating(true);
    if (onComplete) onComplete();
}

}  // namespace Lumoworks::Framework::Ads
