#pragma once
// The rewarded-video unit: the loaded and fetching state, a back-off that fetches again after a
// failed load, the completion that tells the show's listeners whether the reward was earned,
// the callbacks that the concrete unit calls from its SDK's events, and the unit's log lines
// under "RewardedVideoAd".

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "framework/ads/exponential_backoff.h"

namespace Lumoworks::Framework::Analytics {
class LumoAnalytics;
}

namespace Lumoworks::Framework::Ads {

class RewardedVideoAd {
  public:
    static constexpr const char* TAG = "RewardedVideoAd";

    RewardedVideoAd(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string mediation,
                    std::string adUnit, bool autofetch);
    virtual ~RewardedVideoAd() = default;
    RewardedVideoAd(const RewardedVideoAd&) = delete;
    RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

    virtual void Fetch();
    virtual void Show(const std::string& placement);
    virtual bool IsLoaded();
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    // Stops a pending retry; the unit's listeners are dropped.
    virtual void Destroy();
    // Fetches with auto-fetch on; else only logs.
    void AutoFetch();
    // Not loaded; the show's listeners run once with whether the reward was earned (listeners
    // added meanwhile wait for the next completion). An earned reward is reported to analytics;
    // otherwise the next video is fetched.
    void Complete(bool complete);
    // The unit is exactly the plain mediation rewarded video.
    virtual bool isPlain() const { return false; }

    bool isLoaded() const { return _isLoaded; }
    // A change raises OnAvailabilityChanged.
    void setIsLoaded(bool value);

    engine::Event<bool> OnComplete;  // rewarded
    engine::Event<> OnAdFailed;
    engine::Event<bool> OnAvailabilityChanged;

    std::string adUnit;
    std::string mediation;
    bool autofetch;
    bool isFetching = false;
    std::string placement;
    bool hasReceivedReward = false;
    // Game time of the last request, and how long the last load took.
    float requestedTime = 0;
    float adLoadedTime = 0;

  protected:
    void OnAdLoadedCallback();
    void OnAdFailedCallback(const std::string& error);
    void OnAdFailedToPlayCallback(const std::string& error);
    // The video is no longer loaded; the next one is fetched.
    void OnAdExpiredCallback();
    void OnAdReceivedRewardCallback();
    void OnAdClosedCallback();
    void OnShowCallback();
    void DebugLog(const std::string& message) const;

    std::shared_ptr<Analytics::LumoAnalytics> _lumoAnalytics;
    std::unique_ptr<ExpBackoff> backoff;

  private:
    bool _isLoaded = false;
};

}  // namespace Lumoworks::Framework::Ads
