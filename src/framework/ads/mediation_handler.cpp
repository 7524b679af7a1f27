/*
 * Starts the mediation SDK and holds back what depends on it until it is ready. Init sets both a
 * timer and the SDK going. OnInitialized connects plug-ins, impressions and unit events, then
 * finishes through CompleteTimeout, the same coroutine the timer uses, so completedReturned
 * decides between the two. Consent and banner requests that come early are kept in _hasConsent and
 * _bannerShouldShow and replayed from OnInitialized. The waits share _lifetime, which the
 * destructor cancels.
 */
#include "framework/ads/mediation_handler.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "framework/ads/lumo_framework_ad_unit_setter.h"
#include "framework/analytics/lumo_analytics.h"
#include "sdk/mediation.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Ads {

namespace {

// One id, or none when it is empty.
std::vector<std::string> IdList(const LumoPlatformSpecificString& id) {
    if (id.Value().empty()) return {};
    return {id.Value()};
}

}  // namespace

// The waiting coroutines use this object's members, so their token is cancelled first. A zero
// token or listener id means there is nothing to remove.
MediationHandler::~MediationHandler() {
    _lifetime.Cancel();
    sdk::Mediation& sdk = sdk::Mediation::Get();
    if (_initializedToken) sdk.OnSdkInitialized.Unsubscribe(_initializedToken);
    if (_impressionListener) sdk.RemoveImpressionListener(_impressionListener);
}

void MediationHandler::Init(std::function<void()> onInitCompleted) {
    this->onInitCompleted = std::move(onInitCompleted);
    CompleteTimeout(kInitTimeoutSeconds).Forget();
    if (!interstitialAdDisplayConditions)
        interstitialAdDisplayConditions =
            std::make_shared<InterstitialAdDisplayConditions>(sharedSettings());
    sdk::Mediation& sdk = sdk::Mediation::Get();
    // A repeated Init replaces its subscription; otherwise one SDK event would run OnInitialized
    // twice. Subscribing comes before InitializeSdk so that the event cannot be missed.
    if (_initializedToken) sdk.OnSdkInitialized.Unsubscribe(_initializedToken);
    _initializedToken = sdk.OnSdkInitialized.Subscribe(life(), [this] { OnInitialized(); });
    sdk::MediationConfiguration configuration = sdk.ManagerConfiguration();
    LumoFrameworkAdUnitSetter::OnSdkConfiguration(configuration);
    sdk.InitializeSdk(configuration);
}

tasks::Task<> MediationHandler::CompleteTimeout(float duration) {
    co_await tasks::Seconds(duration, _lifetime.Token());
    // With the SDK ready at 3 s, OnInitialized's zero-length wait completes the step and the 8 s
    // timer ends here. With the SDK ready at 10 s, the timer has completed it and OnInitialized's
    // wait ends here.
    if (completedReturned) {
        engine::Log::Info("Completed by Timeout but Game is already fetched!");
        co_return;
    }
    engine::Log::Info("Completed by Timeout!");
    completedReturned = true;
    if (onInitCompleted) onInitCompleted();
}

void MediationHandler::OnInitialized() {
    // Set before the catch-up below: ShowBanner would otherwise only note the request again.
    _isSdkInitialized = true;
    sdk::Mediation& sdk = sdk::Mediation::Get();
    const AdUnitDetails& ids = _adUnitDetails;
    sdk.LoadPlugins(IdList(ids.BannerAdUnit), IdList(ids.InterstitialAdUnit),
                    IdList(ids.RewardedVideoAdUnit));
    if (!_impressionListener) {
        // Runs on the SDK's background thread: it touches nothing but analytics.
        std::shared_ptr<Analytics::LumoAnalytics> analytics = LumoAnalytics();
        _impressionListener = sdk.AddImpressionListener(
            [analytics](const std::string&, const std::string& impressionJson) {
                if (analytics) analytics->OnImpressionTrackedEvent(impressionJson);
            });
    }
    if (!ids.RewardedVideoAdUnit.Value().empty() && rewardedVideoAd)
        Forward(rewardedVideoAd->OnAvailabilityChanged, OnRewardedAvailabilityChanged);
    if (!ids.BannerAdUnit.Value().empty() && bannerAd) {
        Forward(bannerAd->OnAdShown, OnBannerLoaded);
        Forward(bannerAd->OnAdFailed, OnBannerFailed);
    }
    if (!ids.InterstitialAdUnit.Value().empty() && interstitialAd)
        Forward(interstitialAd->OnAvailabilityChanged, OnInterstitialAvailabilityChanged);
    // A late initialisation catches up with what was asked for meanwhile.
    if (_hasConsent) ApplyConsent();
    if (_bannerShouldShow) ShowBanner();
    CompleteTimeout(0).Forget();
}

bool MediationHandler::ShouldShowConsent() {
    sdk::Mediation& sdk = sdk::Mediation::Get();
    // An unknown answer (an empty optional) does not equal true, so no dialog is asked for then.
    return sdk.ShouldShowConsentDialog() && sdk.IsGdprApplicable() == std::optional<bool>(true);
}

void MediationHandler::SetConsent(bool consent) {
    isConsentGiven = consent;
    // isConsentGiven alone cannot tell a refusal from a question not yet answered.
    _hasConsent = true;
    if (_isSdkInitialized) ApplyConsent();
}

void MediationHandler::ApplyConsent() {
    if (isConsentGiven)
        sdk::Mediation::Get().GrantConsent();
    else
        sdk::Mediation::Get().RevokeConsent();
}

// The delays add up: with both units set the rewarded video is fetched 4 s after the start,
// without an interstitial 3 s.
tasks::Task<> MediationHandler::GameReadyToStart() {
    const tasks::CancellationToken token = _lifetime.Token();
    if (!_adUnitDetails.get().BannerAdUnit.Value().empty() && bannerAd) ShowBanner();
    if (!_adUnitDetails.get().InterstitialAdUnit.Value().empty() && interstitialAd) {
        co_await tasks::Seconds(1, token);
        interstitialAd->AutoFetch();
    }
    if (!_adUnitDetails.get().RewardedVideoAdUnit.Value().empty() && rewardedVideoAd) {
        co_await tasks::Seconds(3, token);
        rewardedVideoAd->AutoFetch();
    }
}

void MediationHandler::ShowBanner() {
    // With ads off the call goes straight to the base, initialised or not; only with ads on is the
    // request kept for later.
    if (Settings().IsAdsEnabled() && !_isSdkInitialized) {
        DebugLog("Banner will show after AdMediation SDK init");
        _bannerShouldShow = true;
        return;
    }
    AdService::ShowBanner();
}

void MediationHandler::HideBanner() {
    if (!_isSdkInitialized) {
        DebugLog("Banner will no longer show after AdMediation SDK init");
        _bannerShouldShow = false;
        return;
    }
    AdService::HideBanner();
}

}  // namespace Lumoworks::Framework::Ads
