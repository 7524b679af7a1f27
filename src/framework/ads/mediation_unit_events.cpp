/*
 * Subscribes each handler to its SDK event behind a filter on the unit id and keeps the returned
 * tokens. The three classes follow one pattern: Subscribe drops earlier subscriptions, stores the
 * SDK object in _sdk and fills the tokens; Unsubscribe hands the tokens back to that same object
 * and clears the pointer. A non-null _sdk therefore also means that subscriptions exist.
 */
#include "framework/ads/mediation_unit_events.h"

#include <utility>

namespace Lumoworks::Framework::Ads {

namespace {

// The handler, for events of the unit only.
std::function<void(std::string)> ForUnit(const std::string& adUnit, std::function<void()> handler) {
    // The id and handler are stored in the returned function, which outlives the arguments of
    // Subscribe. An empty handler is skipped, since calling an empty std::function throws. A
    // wrapper made for unit "A" does nothing when the event names "B".
    return [adUnit, handler = std::move(handler)](const std::string& unit) {
        if (unit == adUnit && handler) handler();
    };
}

// For events that carry one value after the unit id; the value is passed on to the handler. Naming
// the type at the call, as in ForUnit<std::string>, selects this overload.
template <class Arg>
std::function<void(std::string, Arg)> ForUnit(const std::string& adUnit,
                                              std::function<void(const Arg&)> handler) {
    return [adUnit, handler = std::move(handler)](const std::string& unit, const Arg& arg) {
        if (unit == adUnit && handler) handler(arg);
    };
}

// Token 0 stands for no subscription. The token is taken by reference and zeroed, so dropping it a
// second time does nothing.
template <class... Args>
void Drop(engine::Event<Args...>& event, engine::EventToken& token) {
    if (token) event.Unsubscribe(token);
    token = 0;
}

}  // namespace

void MediationBannerEvents::Subscribe(const std::string& adUnit, Handlers handlers) {
    // Without this a second Subscribe would overwrite the old tokens, leaving the earlier handlers
    // on the SDK's events with no way to remove them.
    Unsubscribe();
    _sdk = &sdk::Mediation::Get();
    _loaded = _sdk->OnBannerLoaded.Subscribe(
        [adUnit, loaded = std::move(handlers.loaded)](const std::string& unit, float height) {
            // The same filter as in ForUnit, with the height passed through.
            if (unit == adUnit && loaded) loaded(height);
        });
    _failed =
        _sdk->OnBannerFailed.Subscribe(ForUnit<std::string>(adUnit, std::move(handlers.failed)));
    _clicked = _sdk->OnBannerClicked.Subscribe(ForUnit(adUnit, std::move(handlers.clicked)));
}

void MediationBannerEvents::Unsubscribe() {
    // Makes a repeated call harmless, such as an explicit Unsubscribe followed by the destructor.
    if (!_sdk) return;
    Drop(_sdk->OnBannerLoaded, _loaded);
    Drop(_sdk->OnBannerFailed, _failed);
    Drop(_sdk->OnBannerClicked, _clicked);
    // Cleared last, because the drops above still need the pointer.
    _sdk = nullptr;
}

void MediationInterstitialEvents::Subscribe(const std::string& adUnit, Handlers handlers) {
    Unsubscribe();
    _sdk = &sdk::Mediation::Get();
    _shown = _sdk->OnInterstitialShown.Subscribe(ForUnit(adUnit, std::move(handlers.shown)));
    _loaded = _sdk->OnInterstitialLoaded.Subscribe(ForUnit(adUnit, std::move(handlers.loaded)));
    _clicked = _sdk->OnInterstitialClicked.Subscribe(ForUnit(adUnit, std::move(handlers.clicked)));
    _dismissed =
        _sdk->OnInterstitialDismissed.Subscribe(ForUnit(adUnit, std::move(handlers.dismissed)));
    _expired = _sdk->OnInterstitialExpired.Subscribe(ForUnit(adUnit, std::move(handlers.expired)));
    _failed = _sdk->OnInterstitialFailed.Subscribe(
        ForUnit<std::string>(adUnit, std::move(handlers.failed)));
}

// Each token set in Subscribe needs its own Drop here; one left out would keep calling a handler
// whose unit may be gone.
void MediationInterstitialEvents::Unsubscribe() {
    if (!_sdk) return;
    Drop(_sdk->OnInterstitialShown, _shown);
    Drop(_sdk->OnInterstitialLoaded, _loaded);
    Drop(_sdk->OnInterstitialClicked, _clicked);
    Drop(_sdk->OnInterstitialDismissed, _dismissed);
    Drop(_sdk->OnInterstitialExpired, _expired);
    Drop(_sdk->OnInterstitialFailed, _failed);
    _sdk = nullptr;
}

void MediationRewardedEvents::Subscribe(const std::string& adUnit, Handlers handlers) {
    Unsubscribe();
    _sdk = &sdk::Mediation::Get();
    _loaded = _sdk->OnRewardedVideoLoaded.Subscribe(ForUnit(adUnit, std::move(handlers.loaded)));
    _failed = _sdk->OnRewardedVideoFailed.Subscribe(
        ForUnit<std::string>(adUnit, std::move(handlers.failed)));
    _failedToPlay = _sdk->OnRewardedVideoFailedToPlay.Subscribe(
        ForUnit<std::string>(adUnit, std::move(handlers.failedToPlay)));
    _expired = _sdk->OnRewardedVideoExpired.Subscribe(ForUnit(adUnit, std::move(handlers.expired)));
    _shown = _sdk->OnRewardedVideoShown.Subscribe(ForUnit(adUnit, std::move(handlers.shown)));
    _clicked = _sdk->OnRewardedVideoClicked.Subscribe(ForUnit(adUnit, std::move(handlers.clicked)));
    _closed = _sdk->OnRewardedVideoClosed.Subscribe(ForUnit(adUnit, std::move(handlers.closed)));
    _leavingApplication = _sdk->OnRewardedVideoLeavingApplication.Subscribe(
        ForUnit(adUnit, std::move(handlers.leavingApplication)));
    _receivedReward = _sdk->OnRewardedVideoReceivedReward.Subscribe(
        [adUnit, reward = std::move(handlers.receivedReward)](const std::string& unit,
                                                              const std::string&, float) {
            // The event's two further values are ignored, so the handler learns only that a reward
            // was received.
            if (unit == adUnit && reward) reward();
        });
}

void MediationRewardedEvents::Unsubscribe() {
    if (!_sdk) return;
    Drop(_sdk->OnRewardedVideoLoaded, _loaded);
    Drop(_sdk->OnRewardedVideoFailed, _failed);
    Drop(_sdk->OnRewardedVideoFailedToPlay, _failedToPlay);
    Drop(_sdk->OnRewardedVideoExpired, _expired);
    Drop(_sdk->OnRewardedVideoShown, _shown);
    Drop(_sdk->OnRewardedVideoClicked, _clicked);
    Drop(_sdk->OnRewardedVideoClosed, _closed);
    Drop(_sdk->OnRewardedVideoLeavingApplication, _leavingApplication);
    Drop(_sdk->OnRewardedVideoReceivedReward, _receivedReward);
    _sdk = nullptr;
}

}  // namespace Lumoworks::Framework::Ads
