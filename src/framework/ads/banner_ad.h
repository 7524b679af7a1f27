#pragma once
// The banner unit base: showing state, the loaded / failed / clicked callbacks that the concrete
// unit calls from its SDK's events, and the unit's log lines under "BannerAd".

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "framework/ads/exponential_backoff.h"

namespace Lumoworks::Framework::Analytics {
class LumoAnalytics;
}

namespace Lumoworks::Framework::Ads {

class BannerAd {
  public:
    static constexpr const char* TAG = "BannerAd";

    BannerAd(std::shared_ptr<Analytics::LumoAnalytics> analytics, std::string adUnit,
             bool autoFetch);
    virtual ~BannerAd() = default;
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    // The mediation's name, for the log lines.
    virtual std::string Mediation() const = 0;
    virtual void Show();
    // Also stops a pending retry.
    virtual void Hide();
    // Also stops a pending retry; the unit's listeners are dropped.
    virtual void Destroy();
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    // Shows with auto-fetch on; else only logs.
    void AutoFetch();
    // The unit is exactly the plain mediation banner (its revenue reaches attribution through
    // the impression data).
    virtual bool isPlain() const { return false; }

    engine::Event<float> OnAdShown;  // banner height
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFailed;

    std::string AdUnit;
    bool IsShowing = false;

  protected:
    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& error);
    void OnAdClickedCallback();
    void DebugLog(const std::string& message) const;

    std::shared_ptr<Analytics::LumoAnalytics> _lumoAnalytics;
    // Made by the concrete unit when it retries failed loads.
    std::unique_ptr<ExpBackoff> backoff;
    bool _autoFetch;
};

}  // namespace Lumoworks::Framework::Ads
