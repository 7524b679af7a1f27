#pragma once
// The advertising layer over any mediation: one banner, interstitial and rewarded-video unit,
// the interstitial display conditions, the time of the last full-screen ad, the rating
// service's cue at every interstitial chance, and the service's availability and banner events.
// The concrete service supplies initialisation, consent and the load schedule.
//
// Every refusal is a log line and an immediate callback: an interstitial's completion runs
// exactly once, at once when nothing is shown, when the ad completes otherwise; a rewarded video
// that is not shown answers false. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world_value.h"
#include "engine/io/datetime.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/interstitial_ad_display_conditions.h"
#include "framework/ads/lumo_interstitial_ad.h"
#include "framework/ads/rewarded_video_ad.h"
#include "framework/lumo_framework_settings.h"
#include "tasks/task.h"

namespace Lumoworks::Framework {
class RatingService;
}
namespace Lumoworks::Framework::Analytics {
class LumoAnalytics;
}
namespace Lumoworks::Framework::Config {
class LumoRemoteConfig;
}

namespace Lumoworks::Framework::Ads {

class AdService {
  public:
    // Any unit may be missing.
    AdService(std::shared_ptr<LumoFrameworkSettings> settings,
              std::shared_ptr<Analytics::LumoAnalytics> analytics,
              std::shared_ptr<Config::LumoRemoteConfig> remoteConfig,
              std::shared_ptr<Framework::RatingService> ratingService, AdUnitDetails adUnitDetails,
              std::shared_ptr<BannerAd> bannerAd,
              std::shared_ptr<LumoInterstitialAd> interstitialAd,
              std::shared_ptr<RewardedVideoAd> rewardedVideoAd);
    virtual ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    const std::shared_ptr<Analytics::LumoAnalytics>& LumoAnalytics() const { return _analytics; }
    const std::shared_ptr<Config::LumoRemoteConfig>& RemoteConfig() const { return _remoteConfig; }
    const std::shared_ptr<Framework::RatingService>& RatingService() const {
        return _ratingService;
    }
    const LumoFrameworkSettings& Settings() const { return *_settings; }

    // The log tag of the concrete service.
    virtual std::string TAG() const = 0;
    // onInitCompleted runs once, when the SDK has initialised or its time-out has passed.
    virtual void Init(std::function<void()> onInitCompleted) = 0;
    virtual void OnInitialized() = 0;
    virtual bool ShouldShowConsent() = 0;
    virtual void SetConsent(bool consent) = 0;
    // Banner, then the first loads; after consent.
    virtual tasks::Task<> GameReadyToStart() = 0;

    virtual void ShowBanner();
    virtual void HideBanner();
    // Under the display conditions; onComplete runs exactly once.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onComplete);
    // Without conditions; onComplete runs exactly once.
    virtual void ForceToShowInterstitial(std::function<void()> onComplete);
    // onComplete(rewarded) runs once; false at once when no video is loaded.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete);
    virtual bool IsBannerShowing();
    virtual bool HasInterstitial();
    virtual bool HasRewardedVideo();
    // Whole seconds since an interstitial or rewarded video was last asked to show;
    // 2147483647 before any.
    virtual int GetSecondsSinceLastAd();

    // Destroys every unit (their listeners are dropped); the banner is no longer shown.
    void DestroyAds();
    // Level start and end for the interstitial pacing.
    void OnGameStarted();
    void OnGamePlayed();
    void DebugLog(const std::string& message) const;

    const std::shared_ptr<InterstitialAdDisplayConditions>& displayConditions() const {
        return interstitialAdDisplayConditions;
    }

    // The start-up chain listens to these two; no ad path raises them.
    engine::Event<bool> OnInterstitialShown;
    engine::Event<bool> OnRewardedShown;
    engine::Event<bool> OnRewardedAvailabilityChanged;
    engine::Event<bool> OnInterstitialAvailabilityChanged;
    engine::Event<float> OnBannerLoaded;  // banner height
    engine::Event<> OnBannerFailed;

    // Shared by every instance; a fresh world starts without them.
    static bool isSdkInitialized() { return _isSdkInitialized; }
    // A banner was asked for before the SDK had initialised.
    static bool bannerShouldShow() { return _bannerShouldShow; }

  protected:
    // Forwards the unit's event to the service's own until the service is gone.
    template <class... Args>
    void Forward(engine::Event<Args...>& from, engine::Event<Args...>& to) {
        from.Subscribe(_life, [&to](Args... args) { to.Invoke(args...); });
    }
    // Ends subscriptions made with it when the service is gone.
    engine::LifeToken life() const { return _life; }
    const std::shared_ptr<LumoFrameworkSettings>& sharedSettings() const { return _settings; }

    std::shared_ptr<BannerAd> bannerAd;
    std::shared_ptr<LumoInterstitialAd> interstitialAd;
    std::shared_ptr<RewardedVideoAd> rewardedVideoAd;
    bool isConsentGiven = false;
    std::shared_ptr<InterstitialAdDisplayConditions> interstitialAdDisplayConditions;
    engine::DateTime lastAdShowTime;
    std::function<void()> onInitCompleted;

    // Shared by every instance, owned by the world.
    struct Statics {
        AdUnitDetails _adUnitDetails;
        bool _isSdkInitialized = false;
        bool _bannerShown = false;
        bool _bannerShouldShow = false;
    };
    static inline engine::WorldValue<&Statics::_adUnitDetails> _adUnitDetails;
    static inline engine::WorldValue<&Statics::_isSdkInitialized> _isSdkInitialized;
    static inline engine::WorldValue<&Statics::_bannerShown> _bannerShown;
    static inline engine::WorldValue<&Statics::_bannerShouldShow> _bannerShouldShow;

  private:
    // Logs the display; the completion resets the display conditions, then runs onComplete.
    void AttachToInterstitial(std::function<void()> onComplete);
    // An interstitial chance without an ad: the rating service may prompt; onComplete at once.
    void InterstitialNotShown(const std::function<void()>& onComplete);

    std::shared_ptr<LumoFrameworkSettings> _settings;
    std::shared_ptr<Analytics::LumoAnalytics> _analytics;
    std::shared_ptr<Config::LumoRemoteConfig> _remoteConfig;
    std::shared_ptr<Framework::RatingService> _ratingService;
    std::shared_ptr<engine::LifeState> _life = std::make_shared<engine::LifeState>();
};

}  // namespace Lumoworks::Framework::Ads
