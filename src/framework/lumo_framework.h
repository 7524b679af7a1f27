#pragma once
// The static facade through which the game reaches the publisher framework.
//
// Every call goes to the framework handler. While no handler has been installed the facade
// answers with safe defaults: the settings asset's values, reports only logged, no ads (an
// interstitial's completion still runs, once; a rewarded video answers false).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world_value.h"
#include "framework/event_parameters.h"
#include "framework/lumo_framework_settings.h"
#include "framework/progression_data.h"

namespace Lumoworks::Framework {

// What the framework handler provides to the facade.
class ILumoFrameworkHandler {
  public:
    virtual ~ILumoFrameworkHandler() = default;
    virtual LumoFrameworkSettings& FrameworkSettings() = 0;
    virtual void OnGameStarted(int levelIndex, const std::string& levelId,
                               const std::string& status) = 0;
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                              const std::string& status, bool canShowAd) = 0;
    virtual void ShowInterstitial(const std::string& placement,
                                  std::function<void()> onComplete) = 0;
    virtual void ShowRewarded(const std::string& placement,
                              std::function<void(bool)> onComplete) = 0;
    virtual bool HasRewardedVideo() = 0;
    virtual bool HasInterstitial() = 0;
    // The rest has safe defaults, so that a handler for tests needs only the above.
    virtual void TrackProgression(const Analytics::ProgressionData&) {}
    virtual void TrackEvent(const std::string&, const Analytics::EventParameters&) {}
    virtual void TrackEvent(const std::string&) {}
    virtual void ForceToShowInterstitial(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyAds() {}
    virtual int GetSecondsSinceLastAd() { return 2147483647; }
    virtual void TryToShowRating() {}
    virtual void ForceShowRating() {}
};

// The events the facade turns into its static ones (Init).
struct LumoFrameworkEvents {
    engine::Event<bool>* rewardedAvailabilityChanged = nullptr;
    engine::Event<bool>* interstitialAvailabilityChanged = nullptr;
    engine::Event<float>* bannerLoaded = nullptr;
    engine::Event<>* bannerFailed = nullptr;
    engine::Event<bool>* applicationPaused = nullptr;
};

}  // namespace Lumoworks::Framework

class LumoFramework {
    // The facade's statics, owned by the world: a fresh world starts without listeners, with the
    // switches off and no banner.
    struct Statics {
        engine::Event<> OnApplicationPaused;
        engine::Event<> OnApplicationResumed;
        bool IsRewardedSkipped = false;
        bool IsInterstitialSkipped = false;
        engine::Event<bool> OnRewardedAvailabilityChanged;
        engine::Event<bool> OnInterstitialAvailabilityChanged;
        bool IsBannerLoaded = false;
        float BannerHeight = 0;
        engine::Event<float> OnBannerLoaded;
        engine::Event<> OnBannerFailed;
    };

  public:
    // Subscribes the static events to the handler's services (once per handler); owner is the
    // handler's lifetime.
    static void Init(const Lumoworks::Framework::LumoFrameworkEvents& events,
                     engine::LifeToken owner);

    static LumoFrameworkSettings& Settings();

    static void OnGameStarted(int levelIndex, const std::string& levelId,
                              const std::string& status);
    static void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                             const std::string& status, bool canShowAd);

    static void ShowInterstitial(const std::string& placement, std::function<void()> onComplete);
    static void ShowRewardedVideo(const std::string& placement,
                                  std::function<void(bool)> onComplete);
    static bool HasRewardedVideo();
    static bool HasInterstitial();
    static bool HasInternetReachability();

    static void TrackProgression(Lumoworks::Framework::Analytics::ProgressionStatus status,
                                 const std::string& statusValue, const std::string& progression01,
                                 int progression01IntValue,
                                 const std::string& progression01StringValue);
    static void TrackProgression(const Lumoworks::Framework::Analytics::ProgressionData& data);
    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName,
                           const Lumoworks::Framework::Analytics::EventParameters& parameters);
    static void ForceToShowInterstitial(std::function<void()> onComplete);
    static void ShowBanner();
    // Banner listeners hide their backdrop; IsBannerLoaded keeps its value.
    static void HideBanner();
    static void DestroyAds();
    static int GetSecondsSinceLastAd();
    static void TryToShowRating();
    static void ForceShowRating();

    static inline engine::WorldEvent<&Statics::OnApplicationPaused> OnApplicationPaused;
    static inline engine::WorldEvent<&Statics::OnApplicationResumed> OnApplicationResumed;

    // Tester switches: the matching show call is answered at once, without an ad.
    static inline engine::WorldValue<&Statics::IsRewardedSkipped> IsRewardedSkipped;
    static inline engine::WorldValue<&Statics::IsInterstitialSkipped> IsInterstitialSkipped;

    static inline engine::WorldEvent<&Statics::OnRewardedAvailabilityChanged>
        OnRewardedAvailabilityChanged;
    static inline engine::WorldEvent<&Statics::OnInterstitialAvailabilityChanged>
        OnInterstitialAvailabilityChanged;

    // The last banner state the ad service reported.
    static inline engine::WorldValue<&Statics::IsBannerLoaded> IsBannerLoaded;
    static inline engine::WorldValue<&Statics::BannerHeight> BannerHeight;
    static inline engine::WorldEvent<&Statics::OnBannerLoaded> OnBannerLoaded;
    static inline engine::WorldEvent<&Statics::OnBannerFailed> OnBannerFailed;

    // The handler the calls go to (nothing: the safe defaults).
    static void SetHandler(Lumoworks::Framework::ILumoFrameworkHandler* handler);
    // Makes a handler when there is none: the factory of the last injected handler.
    static void SetHandlerFactory(
        std::function<Lumoworks::Framework::ILumoFrameworkHandler*()> factory);
    // The handler; without one, a new one from the stored factory (logged), else nothing (an
    // error, logged once) and the calls answer their safe defaults.
    static Lumoworks::Framework::ILumoFrameworkHandler* Handler();
};
