/*
 * Keeps, for one ad unit, the tokens of its SDK event subscriptions, in one holder class for each
 * kind of ad. A unit fills a Handlers struct, hands it to Subscribe with its unit id and keeps the
 * holder as a member. Its callbacks can therefore capture the unit itself, as MediationRewarded's
 * do.
 */
#pragma once
// One ad unit's subscriptions to the ad-mediation SDK's events: events of other unit ids are
// filtered out, and the subscriptions end with the holder (or Unsubscribe).

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

class MediationBannerEvents {
  public:
    struct Handlers {
        std::function<void(float height)> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void()> clicked;
    };

    // This also runs after an explicit Unsubscribe, or with no Subscribe at all, so Unsubscribe
    // has to accept a holder without subscriptions.
    ~MediationBannerEvents() { Unsubscribe(); }
    void Subscribe(const std::string& adUnit, Handlers handlers);
    void Unsubscribe();

  private:
    // Not owned: the destructor only unsubscribes.
    sdk::Mediation* _sdk = nullptr;
    engine::EventToken _loaded = 0, _failed = 0, _clicked = 0;
};

class MediationInterstitialEvents {
  public:
    struct Handlers {
        std::function<void()> shown;
        std::function<void()> loaded;
        std::function<void()> clicked;
        std::function<void()> dismissed;
        std::function<void()> expired;
        std::function<void(const std::string& error)> failed;
    };

    ~MediationInterstitialEvents() { Unsubscribe(); }
    void Subscribe(const std::string& adUnit, Handlers handlers);
    void Unsubscribe();

  private:
    sdk::Mediation* _sdk = nullptr;
    engine::EventToken _shown = 0, _loaded = 0, _clicked = 0, _dismissed = 0, _expired = 0,
                       _failed = 0;
};

class MediationRewardedEvents {
  public:
    // In MediationRewarded, failed concerns a load and leads to a retry when auto-fetch is on,
    // while failedToPlay concerns a show and ends it without a reward.
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void(const std::string& error)> failedToPlay;
        std::function<void()> expired;
        std::function<void()> shown;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void()> leavingApplication;
        std::function<void()> receivedReward;
    };

    ~MediationRewardedEvents() { Unsubscribe(); }
    void Subscribe(const std::string& adUnit, Handlers handlers);
    void Unsubscribe();

  private:
    sdk::Mediation* _sdk = nullptr;
    engine::EventToken _loaded = 0, _failed = 0, _failedToPlay = 0, _expired = 0, _shown = 0,
                       _clicked = 0, _closed = 0, _leavingApplication = 0, _receivedReward = 0;
};

}  // namespace Lumoworks::Framework::Ads
