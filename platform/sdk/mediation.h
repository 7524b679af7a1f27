#pragma once
// The ad-mediation SDK: initialisation with the manager's start-up configuration, network
// plug-ins per ad unit id, the data-protection consent, banners, interstitials and rewarded
// videos with their per-unit events, and impression data.
//
// Unit events are raised on the main thread; impression data arrives on the SDK's background
// thread. Requests made before the SDK has initialised, or for a unit whose plug-ins were not
// loaded, fail with "Adapter not initialized". A world reset puts the stand-in back to its start
// state (no listeners, nothing loaded, not initialised).
//
// Script section "mediation":
//   "initDelay"    (seconds, 0.5)   unscaled time from InitializeSdk to the initialised event
//   "initializes"  (bool, true)     false: the SDK never initialises
//   "consentDialog" (bool, false)   a consent dialog should be shown (until consent is granted or
//                                   revoked)
//   "gdprApplies"  (bool, unknown)  whether data-protection rules apply; missing or null: unknown
//   "networks"     (object, {})     the manager's mediated networks, {"name": {"key": "value"}}
//   "units"        (object, {})     per ad unit id, any of the keys below for that unit alone
//   "loadLatency"  (seconds, 1)     unscaled time from a request to its loaded or failed event
//   "loads"        (array, [])      outcomes of a unit's first requests, in order: "fill", "fail"
//   "fillRate"     (0..1, 1)        chance that a later request fills
//   "loadError"    (text, "No fill") the error of a failed request
//   "shows"        (array, [])      outcomes of a unit's first shows, in order (see "show")
//   "show"         (text, "dismissed") outcome of later shows:
//                     "dismissed"    shown, then closed after showDuration; a rewarded video
//                                    rewards just before it closes
//                     "noReward"     shown, then closed without a reward
//                     "failedToPlay" fails to play (the interstitial failed event, the rewarded
//                                    failed-to-play event)
//                     "unreported"   never reported as shown, closed after showDuration
//                     "never"        nothing is ever reported
//   "showDuration" (seconds, 2)     unscaled time an ad stays on screen
//   "expireAfter"  (seconds, 14400) a loaded interstitial or rewarded video that is not shown
//                                   expires (not ready, expired event)
//   "bannerHeight" (number, 50)     height of a loaded banner
//   "bannerRefresh" (seconds, 30)   automatic refresh of a visible banner (0: none)
//   "revenue"      (number, 0.01)   publisher revenue of each impression
//
// Record "mediation": "InitializeSdk" {adUnitId, networks: {name: [keys]}} (network values are
// never recorded), "Initialized", "LoadPlugins" {banner, interstitial, rewarded},
// "ShouldShowConsentDialog" {answer}, "IsGdprApplicable" {answer}, "GrantConsent",
// "RevokeConsent", "RequestBanner" {adUnitId, position, width, height, keywords,
// userDataKeywords}, "RefreshBanner" {adUnitId, keywords, userDataKeywords},
// "SetBannerAutoRefresh" {adUnitId, enabled}, "ShowBanner", "HideBanner", "DestroyBanner"
// {adUnitId}, "BannerLoaded" {adUnitId, height}, "BannerFailed" {adUnitId, error},
// "RequestInterstitial" {adUnitId, keywords, userDataKeywords}, "IsInterstitialReady" {adUnitId,
// ready}, "ShowInterstitial", "InterstitialLoaded", "InterstitialShown", "InterstitialDismissed",
// "InterstitialExpired" {adUnitId}, "InterstitialFailed" {adUnitId, error},
// "RequestRewardedVideo" {adUnitId, keywords, userDataKeywords, latitude, longitude,
// customerId}, "ShowRewardedVideo", "RewardedVideoLoaded", "RewardedVideoShown",
// "RewardedVideoReceivedReward", "RewardedVideoClosed", "RewardedVideoExpired" {adUnitId},
// "RewardedVideoFailed", "RewardedVideoFailedToPlay" {adUnitId, error}, "Impression" {adUnitId,
// format, revenue} (from the background thread).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace sdk {

struct MediatedNetwork {
    std::string name;
    // Settings of the network's adapter (ids and keys: never recorded).
    std::map<std::string, std::string> configuration;
};

// What the SDK starts with: the manager object's configuration.
struct MediationConfiguration {
    std::string adUnitId;
    std::vector<MediatedNetwork> mediatedNetworks;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct AdSize {
    int width = 0;
    int height = 0;
};

class Mediation {
  public:
    // The request's location when none is given.
    static constexpr double kNoLocation = 99999;

    using ImpressionListener =
        std::function<void(const std::string& adUnitId, const std::string& impressionJson)>;

    virtual ~Mediation() = default;

    // The manager's start-up configuration (editor data), to be completed before initialising.
    virtual MediationConfiguration ManagerConfiguration() = 0;
    // OnSdkInitialized follows once the SDK has started.
    virtual void InitializeSdk(const MediationConfiguration& configuration) = 0;
    virtual void LoadPlugins(const std::vector<std::string>& bannerAdUnitIds,
                             const std::vector<std::string>& interstitialAdUnitIds,
                             const std::vector<std::string>& rewardedVideoAdUnitIds) = 0;

    virtual bool ShouldShowConsentDialog() = 0;
    // Nothing while the SDK does not know.
    virtual std::optional<bool> IsGdprApplicable() = 0;
    // The partner interface of the consent.
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

    // Creates the unit's banner view (visible) and loads it.
    virtual void RequestBanner(const std::string& adUnitId, BannerPosition position, AdSize maxSize,
                               const std::string& keywords,
                               const std::string& userDataKeywords) = 0;
    // Loads the existing banner again with new keywords.
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords,
                               const std::string& userDataKeywords) = 0;
    virtual void SetBannerAutoRefresh(const std::string& adUnitId, bool enabled) = 0;
    // A hidden banner keeps its view; ShowBanner makes it visible again.
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                                     const std::string& userDataKeywords) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords,
                                      const std::string& userDataKeywords, double latitude,
                                      double longitude, const std::string& customerId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

    // Listeners run on the SDK's background thread. Any thread may add or remove them.
    virtual int AddImpressionListener(ImpressionListener listener) = 0;
    virtual void RemoveImpressionListener(int id) = 0;

    // Main-thread events; the first argument is the ad unit id.
    engine::Event<> OnSdkInitialized;
    engine::Event<std::string, float> OnBannerLoaded;        // height
    engine::Event<std::string, std::string> OnBannerFailed;  // error
    engine::Event<std::string> OnBannerClicked;
    engine::Event<std::string> OnInterstitialLoaded;
    engine::Event<std::string, std::string> OnInterstitialFailed;  // error
    engine::Event<std::string> OnInterstitialShown;
    engine::Event<std::string> OnInterstitialClicked;
    engine::Event<std::string> OnInterstitialDismissed;
    engine::Event<std::string> OnInterstitialExpired;
    engine::Event<std::string> OnRewardedVideoLoaded;
    engine::Event<std::string, std::string> OnRewardedVideoFailed;        // error
    engine::Event<std::string, std::string> OnRewardedVideoFailedToPlay;  // error
    engine::Event<std::string> OnRewardedVideoExpired;
    engine::Event<std::string> OnRewardedVideoShown;
    engine::Event<std::string> OnRewardedVideoClicked;
    engine::Event<std::string> OnRewardedVideoClosed;
    engine::Event<std::string> OnRewardedVideoLeavingApplication;
    engine::Event<std::string, std::string, float> OnRewardedVideoReceivedReward;  // name, amount

    // The SDK in use: the stand-in, unless another was set.
    static Mediation& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(Mediation* sdk);
};

}  // namespace sdk
