#pragma once
// The ad service over the ad-mediation SDK. Init races the SDK's initialisation against an 8 s
// time-out (game time): whichever comes first completes the start-up step, once. Once the SDK
// has initialised, the units' plug-ins are loaded, impression data goes to analytics from the
// SDK's background thread, the units' availability and banner events reach the service's own,
// a consent given earlier is passed on and a banner asked for earlier is shown. GameReadyToStart
// shows the banner, then fetches the interstitial 1 s and the rewarded video 3 s more later.

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/ad_service.h"
#include "tasks/cancellation.h"

namespace Lumoworks::Framework::Ads {

class MediationHandler : public AdService {
  public:
    static constexpr const char* kTag = "MediationHandler";
    static constexpr float kInitTimeoutSeconds = 8;

    using AdService::AdService;
    ~MediationHandler() override;

    std::string TAG() const override { return kTag; }
    void Init(std::function<void()> onInitCompleted) override;
    void OnInitialized() override;
    // The SDK asks for a consent dialog and data-protection rules are known to apply.
    bool ShouldShowConsent() override;
    // Stored; passed to the SDK once it has initialised.
    void SetConsent(bool consent) override;
    tasks::Task<> GameReadyToStart() override;
    void ShowBanner() override;
    void HideBanner() override;

    bool completedReturned = false;

  private:
    tasks::Task<> CompleteTimeout(float duration);
    void ApplyConsent();

    tasks::CancellationTokenSource _lifetime;
    engine::EventToken _initializedToken = 0;
    int _impressionListener = 0;
    bool _hasConsent = false;  // SetConsent was called
};

}  // namespace Lumoworks::Framework::Ads
