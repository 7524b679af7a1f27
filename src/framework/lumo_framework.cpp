/*
 * Forwards the game's static calls to one handler: the installed one, else one from the factory,
 * else none. With no handler, calls fall back to a log line, a default answer or nothing, and
 * completion callbacks still run so that the game can go on. Init works the other way, relaying
 * the framework's events to the static events that game code listens to and keeping the banner
 * state up to date. The installed pointer is shared by all worlds, while the factory, fallback
 * settings and error flag belong to one world.
 */
#include "framework/lumo_framework.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world_context.h"

using Lumoworks::Framework::ILumoFrameworkHandler;
using Lumoworks::Framework::LumoFrameworkEvents;

namespace {

// Set and taken back by its owner (the handler component, a test's own handler), which may
// outlive a world.
ILumoFrameworkHandler* installed = nullptr;

// A fresh world reads the settings asset again and has no factory yet.
struct FacadeState {
    std::function<ILumoFrameworkHandler*()> factory;
    // Filled by the first Settings call made without a handler, then reused.
    std::shared_ptr<LumoFrameworkSettings> fallbackSettings;
    // Keeps the missing-handler error to one line per world, since nearly every forwarded call
    // passes through Handler.
    bool missingReported = false;
};

FacadeState& S() {
    return engine::WorldContext::Get<FacadeState>();
}

}  // namespace

void LumoFramework::SetHandler(ILumoFrameworkHandler* handler) {
    // The pointer is not owned. Passing null sends later calls back to the factory or the
    // defaults.
    installed = handler;
}

void LumoFramework::SetHandlerFactory(std::function<ILumoFrameworkHandler*()> factory) {
    S().factory = std::move(factory);
}

// Gives the handler to use, or null, so callers must check the result. A call may create a handler
// as a side effect, which is why Settings tests the installed pointer itself.
ILumoFrameworkHandler* LumoFramework::Handler() {
    if (installed) return installed;
    if (S().factory) {
        engine::Log::Warning(
            "Instance of LumoFramework can not be found. Creating Temp for Testing Purpuses.");
        // The result is not stored here: until a handler is passed to SetHandler, each call asks
        // the factory again.
        if (ILumoFrameworkHandler* made = S().factory()) return made;
        S().factory = nullptr;  // it cannot make one: the next calls go to the defaults
    }
    if (!S().missingReported) {
        S().missingReported = true;
        engine::Log::Error(
            "There is no LumoFramework handler and none can be made; the framework answers with "
            "its defaults");
    }
    return nullptr;
}

void LumoFramework::Init(const LumoFrameworkEvents& events, engine::LifeToken owner) {
    // Each event pointer is optional and is skipped when null. The subscriptions are tied to the
    // owner's token, and the lambdas capture nothing, as they touch static members only.
    if (events.rewardedAvailabilityChanged)
        events.rewardedAvailabilityChanged->Subscribe(
            owner, [](bool loaded) { OnRewardedAvailabilityChanged.Invoke(loaded); });
    if (events.interstitialAvailabilityChanged)
        events.interstitialAvailabilityChanged->Subscribe(
            owner, [](bool loaded) { OnInterstitialAvailabilityChanged.Invoke(loaded); });
    if (events.bannerLoaded)
        events.bannerLoaded->Subscribe(owner, [](float height) {
            // Height and flag are set before the event goes out, so a listener that reads them
            // sees the new banner. A component that starts later, such as BannerBackgroundHandler,
            // relies on them instead of the event.
            BannerHeight = height;
            IsBannerLoaded = true;
            OnBannerLoaded.Invoke(height);
        });
    if (events.bannerFailed)
        events.bannerFailed->Subscribe(owner, [] {
            // BannerHeight keeps its last value, so it has meaning only while this flag is true.
            IsBannerLoaded = false;
            OnBannerFailed.Invoke();
        });
    if (events.applicationPaused)
        events.applicationPaused->Subscribe(owner, [](bool paused) {
            // One source event with a flag becomes two separate events.
            if (paused)
                OnApplicationPaused.Invoke();
            else
                OnApplicationResumed.Invoke();
        });
}

// Without a handler the settings asset's values serve (no handler is made for a read).
LumoFrameworkSettings& LumoFramework::Settings() {
    if (installed) return installed->FrameworkSettings();
    auto& fallback = S().fallbackSettings;
    if (!fallback) {
        auto asset = LumoFrameworkSettings::Load();
        // Copies the asset, so changes made through the returned reference stay out of it; with no
        // asset, a default record serves. A reference taken before a handler is installed keeps
        // pointing at this copy, not at the handler's record.
        fallback = asset ? std::make_shared<LumoFrameworkSettings>(*asset)
                         : std::make_shared<LumoFrameworkSettings>();
    }
    return *fallback;
}

void LumoFramework::OnGameStarted(int levelIndex, const std::string& levelId,
                                  const std::string& status) {
    // Returns straight after forwarding, so the line below is logged only when there is no
    // handler.
    if (auto* h = Handler()) return h->OnGameStarted(levelIndex, levelId, status);
    engine::Log::Info(fmt::format("Game started: level {} ({}) {}", levelIndex, levelId, status));
}

void LumoFramework::OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                                 const std::string& status, bool canShowAd) {
    if (auto* h = Handler())
        return h->OnGamePlayed(levelIndex, levelId, isSuccessful, status, canShowAd);
    engine::Log::Info(fmt::format("Game played: level {} ({}) {} {}", levelIndex, levelId,
                                  isSuccessful ? "won" : "lost", status));
}

void LumoFramework::ShowInterstitial(const std::string& placement,
                                     std::function<void()> onComplete) {
    // Tested before Handler, so a skipped ad does not create a handler. The callback still runs,
    // because the caller may be waiting for it to continue.
    if (IsInterstitialSkipped) {
        engine::Log::Info("Tester skipped interstitial: " + placement);
        if (onComplete) onComplete();
        return;
    }
    if (auto* h = Handler()) return h->ShowInterstitial(placement, std::move(onComplete));
    // No handler means no ad, so the caller is told at once that it is over.
    if (onComplete) onComplete();
}

void LumoFramework::ShowRewardedVideo(const std::string& placement,
                                      std::function<void(bool)> onComplete) {
    if (IsRewardedSkipped) {
        engine::Log::Info("Tester skipped rewarded video.");
        // A skipped video counts as watched, so testers get the reward; without a handler the
        // answer below is false and none is due.
        if (onComplete) onComplete(true);
        return;
    }
    if (auto* h = Handler()) return h->ShowRewarded(placement, std::move(onComplete));
    if (onComplete) onComplete(false);
}

bool LumoFramework::HasRewardedVideo() {
    auto* h = Handler();
    // The null test comes first, so a missing handler reads as no video available.
    return h && h->HasRewardedVideo();
}

bool LumoFramework::HasInterstitial() {
    auto* h = Handler();
    return h && h->HasInterstitial();
}

bool LumoFramework::HasInternetReachability() {
    // Needs no handler. Every state other than NotReachable counts as connected.
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void LumoFramework::TrackProgression(Lumoworks::Framework::Analytics::ProgressionStatus status,
                                     const std::string& statusValue,
                                     const std::string& progression01, int progression01IntValue,
                                     const std::string& progression01StringValue) {
    // Packs the separate arguments into one record and passes it to the overload below, so both
    // forms take the same path; fields not set here keep their defaults.
    Lumoworks::Framework::Analytics::ProgressionData data;
    data.progressionStatus = status;
    data.statusValue = statusValue;
    data.progression01 = progression01;
    data.progression01IntValue = progression01IntValue;
    data.progression01StringValue = progression01StringValue;
    TrackProgression(data);
}

void LumoFramework::TrackProgression(const Lumoworks::Framework::Analytics::ProgressionData& data) {
    if (auto* h = Handler()) h->TrackProgression(data);
}

void LumoFramework::TrackEvent(const std::string& eventName) {
    if (auto* h = Handler()) h->TrackEvent(eventName);
}

void LumoFramework::TrackEvent(const std::string& eventName,
                               const Lumoworks::Framework::Analytics::EventParameters& parameters) {
    if (auto* h = Handler()) h->TrackEvent(eventName, parameters);
}

void LumoFramework::ForceToShowInterstitial(std::function<void()> onComplete) {
    // Unlike ShowInterstitial, this does not look at IsInterstitialSkipped.
    if (auto* h = Handler()) return h->ForceToShowInterstitial(std::move(onComplete));
    if (onComplete) onComplete();
}

void LumoFramework::ShowBanner() {
    if (auto* h = Handler()) h->ShowBanner();
}

void LumoFramework::HideBanner() {
    // Hiding reuses the failure event, which makes BannerBackgroundHandler hide its backdrop. It
    // is raised before the handler is sought, so listeners hear it even when there is none.
    OnBannerFailed.Invoke();
    if (auto* h = Handler()) h->HideBanner();
}

void LumoFramework::DestroyAds() {
    if (auto* h = Handler()) h->DestroyAds();
}

int LumoFramework::GetSecondsSinceLastAd() {
    auto* h = Handler();
    // The largest 32-bit int stands for "no ad yet", so a test that enough seconds have passed
    // succeeds.
    return h ? h->GetSecondsSinceLastAd() : 2147483647;
}

void LumoFramework::TryToShowRating() {
    // Without a handler the request is dropped; there is no callback to answer.
    if (auto* h = Handler()) h->TryToShowRating();
}

void LumoFramework::ForceShowRating() {
    if (auto* h = Handler()) h->ForceShowRating();
}
