#pragma once
// The static facade through which the game reaches the publisher framework.
//
// Every call goes to the framework handler. While no handler has been installed the facade
// answers with safe defaults: the settings asset's values, reports only logged, no ads (an
// interstitial's completion still runs, once; a rewarded video answers false).

#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "framework/lumo_framework_settings.h"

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
};

}  // namespace Lumoworks::Framework

class LumoFramework {
  public:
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

    // Tester switches: the matching show call is answered at once, without an ad.
    static inline bool IsRewardedSkipped = false;
    static inline bool IsInterstitialSkipped = false;

    static engine::Event<bool> OnRewardedAvailabilityChanged;
    static engine::Event<bool> OnInterstitialAvailabilityChanged;

    // The last banner state the ad service reported.
    static inline bool IsBannerLoaded = false;
    static inline float BannerHeight = 0;
    static engine::Event<float> OnBannerLoaded;
    static engine::Event<> OnBannerFailed;

    // The handler the calls go to (nothing: the safe defaults).
    static void SetHandler(Lumoworks::Framework::ILumoFrameworkHandler* handler);
    static Lumoworks::Framework::ILumoFrameworkHandler* Handler();
};
