#pragma once
// The interstitial unit base: the loaded flag and its availability event, the completion that
// calls the show's listeners once and fetches the next ad, the callbacks that the concrete unit
// calls from its SDK's events, and the unit's log lines under "InterstitialAd".

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace Lumoworks::Framework::Analytics {
class LumoAnalytics;
}

namespace Lumoworks::Framework::Ads {

class LumoInterstitialAd {
  public:
    static constexpr const char* TAG = "InterstitialAd";

    LumoInterstitialAd(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
                       bool autoFetch);
    virtual ~LumoInterstitialAd() = default;
    LumoInterstitialAd(const LumoInterstitialAd&) = delete;
    LumoInterstitialAd& operator=(const LumoInterstitialAd&) = delete;

    virtual std::string Mediation() const = 0;
    virtual void Fetch();
    virtual void Show(const std::string& placement);
    virtual bool IsLoaded();
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    // The unit's listeners are dropped; a concrete unit also stops its pending work.
    virtual void Destroy();
    // Fetches with auto-fetch on; else only logs.
    void AutoFetch();
    // Not loaded; the show's listeners run once (listeners added meanwhile wait for the next
    // completion); then the next ad is fetched.
    void Complete();
    // The unit is exactly the plain mediation interstitial.
    virtual bool isPlain() const { return false; }

    bool isLoaded() const { return _isLoaded; }
    // A change raises OnAvailabilityChanged.
    void setIsLoaded(bool value);

    engine::Event<> OnComplete;
    engine::Event<> OnAdClicked;
    engine::Event<bool> OnAvailabilityChanged;
    engine::Event<> OnAdFailed;

    std::string AdUnit;
    bool autoFetch;
    std::string placement;

  protected:
    void OnAdLoadedCallback();
    void OnAdClickedCallback();
    void OnAdClosedCallback();
    void OnAdExpiredCallback();
    void OnAdFailedCallback();
    void OnShowCallback(const std::string& shownPlacement);
    void DebugLog(const std::string& message) const;

    std::shared_ptr<Analytics::LumoAnalytics> _lumoAnalytics;

  private:
    bool _isLoaded = false;
};

}  // namespace Lumoworks::Framework::Ads
