#include "framework/lumo_framework.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"

using Lumoworks::Framework::ILumoFrameworkHandler;

engine::Event<bool> LumoFramework::OnRewardedAvailabilityChanged;
engine::Event<bool> LumoFramework::OnInterstitialAvailabilityChanged;
engine::Event<float> LumoFramework::OnBannerLoaded;
engine::Event<> LumoFramework::OnBannerFailed;

namespace {

struct FacadeState {
    ILumoFrameworkHandler* handler = nullptr;
    std::shared_ptr<LumoFrameworkSettings> fallbackSettings;
    bool resetHooked = false;
};

FacadeState& S() {
    static FacadeState state;
    if (!state.resetHooked) {
        state.resetHooked = true;
        // A fresh world reads the settings asset again.
        engine::World::resetting().Subscribe([] { S().fallbackSettings.reset(); });
    }
    return state;
}

}  // namespace

void LumoFramework::SetHandler(ILumoFrameworkHandler* handler) {
    S().handler = handler;
}
ILumoFrameworkHandler* LumoFramework::Handler() {
    return S().handler;
}

LumoFrameworkSettings& LumoFramework::Settings() {
    if (auto* h = S().handler) return h->FrameworkSettings();
    auto& fallback = S().fallbackSettings;
    if (!fallback) {
        auto asset = LumoFrameworkSettings::Load();
        fallback = asset ? std::make_shared<LumoFrameworkSettings>(*asset)
                         : std::make_shared<LumoFrameworkSettings>();
    }
    return *fallback;
}

void LumoFramework::OnGameStarted(int levelIndex, const std::string& levelId,
                                  const std::string& status) {
    if (auto* h = S().handler) return h->OnGameStarted(levelIndex, levelId, status);
    engine::Log::Info(fmt::format("Game started: level {} ({}) {}", levelIndex, levelId, status));
}

void LumoFramework::OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                                 const std::string& status, bool canShowAd) {
    if (auto* h = S().handler)
        return h->OnGamePlayed(levelIndex, levelId, isSuccessful, status, canShowAd);
    engine::Log::Info(fmt::format("Game played: level {} ({}) {} {}", levelIndex, levelId,
                                  isSuccessful ? "won" : "lost", status));
}

void LumoFramework::ShowInterstitial(const std::string& placement,
                                     std::function<void()> onComplete) {
    if (IsInterstitialSkipped) {
        engine::Log::Info("Tester skipped interstitial: " + placement);
        if (onComplete) onComplete();
        return;
    }
    if (auto* h = S().handler) return h->ShowInterstitial(placement, std::move(onComplete));
    if (onComplete) onComplete();
}

void LumoFramework::ShowRewardedVideo(const std::string& placement,
                                      std::function<void(bool)> onComplete) {
    if (IsRewardedSkipped) {
        engine::Log::Info("Tester skipped rewarded video.");
        if (onComplete) onComplete(true);
        return;
    }
    if (auto* h = S().handler) return h->ShowRewarded(placement, std::move(onComplete));
    if (onComplete) onComplete(false);
}

bool LumoFramework::HasRewardedVideo() {
    auto* h = S().handler;
    return h && h->HasRewardedVideo();
}

bool LumoFramework::HasInterstitial() {
    auto* h = S().handler;
    return h && h->HasInterstitial();
}

bool LumoFramework::HasInternetReachability() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
