#pragma once
// The one persistent owner of the framework's services: runs the start-up chain (remote
// configuration, version check, app tracking, advertising, consent), loads the game's scene,
// unloads the bootstrap scene, forwards pause and resume, and serves the facade.

#include <memory>
#include <string>

#include "di/factory.h"
#include "di/injectable.h"
#include "di/scene_loader.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/core/world_value.h"
#include "framework/consent/app_tracking_result.h"
#include "framework/lumo_framework.h"
#include "framework/progression_data.h"
#include "tasks/task.h"

namespace Lumoworks::Framework {
namespace Ads {
class AdService;
}
namespace Analytics {
class LumoAnalytics;
class ProgressionAnalyticsPlaceholderFactory;
}  // namespace Analytics
namespace Config {
class LumoRemoteConfig;
}
namespace Consent {
class AppTrackingService;
class LumoGDPRService;
}  // namespace Consent
class LumoPopupHandler;
class NotificationService;
class RatingService;

class LumoFrameworkHandler : public engine::Component,
                             public di::IInjectable,
                             public ILumoFrameworkHandler {
  public:
    static constexpr const char* kBootstrapScene = "LumoMainScene";

    struct Settings {
        engine::TemplateRef lumoFrameworkTemplate;         // carries the handler
        engine::TemplateRef progressionAnalyticsTemplate;  // the progression SDK's object
    };
    class Factory : public di::ComponentFactory<LumoFrameworkHandler> {
      public:
        using ComponentFactory::ComponentFactory;
    };

    engine::Event<bool> onApplicationPaused;
    bool isInitialized = false;  // the game-ready step has run
    bool configReady = false;
    bool gdprReady = false;

    // Injected.
    std::shared_ptr<Ads::AdService> AdsService;
    std::shared_ptr<Analytics::LumoAnalytics> AnalyticsService;
    std::shared_ptr<Config::LumoRemoteConfig> RemoteService;
    std::shared_ptr<Consent::LumoGDPRService> GDPRService;
    std::shared_ptr<Framework::RatingService> RatingService;
    std::shared_ptr<Framework::NotificationService> NotificationService;
    std::shared_ptr<Consent::AppTrackingService> AppTrackingService;
    std::shared_ptr<di::SceneLoader> Loader;
    std::shared_ptr<LumoPopupHandler> PopupHandler;
    std::shared_ptr<Analytics::ProgressionAnalyticsPlaceholderFactory> ProgressionAnalyticsFactory;

    // The live handler; without one, a temporary one from the stored factory (see the facade).
    static LumoFrameworkHandler* Instance();
    static bool HasInstance() { return m_Instance != nullptr; }

    void ShowGDPRPopup();

    void Inject(di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The facade's calls.
    LumoFrameworkSettings& FrameworkSettings() override;
    void OnGameStarted(int levelIndex, const std::string& levelId,
                       const std::string& status) override;
    void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                      const std::string& status, bool canShowAd) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> onComplete) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override;
    bool HasRewardedVideo() override;
    bool HasInterstitial() override;
    void TrackProgression(const Analytics::ProgressionData& data) override;
    void TrackEvent(const std::string& eventName,
                    const Analytics::EventParameters& parameters) override;
    void TrackEvent(const std::string& eventName) override;
    void ForceToShowInterstitial(std::function<void()> onComplete) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyAds() override;
    int GetSecondsSinceLastAd() override;
    void TryToShowRating() override;
    void ForceShowRating() override;

  private:
    // The chain, in order.
    void OnDependencyCheck();
    void OnConfigFetched();
    void OnTrackingResult(Consent::AppTrackingResult result);
    void OnAdsInit();
    void OnGPDRResult(bool consent);
    void GameReadyToStart();
    tasks::Task<> LoadScene();

    void PrepareProgressionAnalytics();
    bool IsVersionUpToDate() const;
    void Progression(Analytics::ProgressionStatus status, const std::string& step,
                     const std::string& statusValue = "", int intValue = 0);

    struct Statics {
        LumoFrameworkHandler* m_Instance = nullptr;
        bool keptAlive = false;
    };
    static inline engine::WorldValue<&Statics::m_Instance> m_Instance;
    static inline engine::WorldValue<&Statics::keptAlive> keptAlive;

    // The bootstrap scene's container outlives the scene: the factories made from it serve on.
    std::shared_ptr<di::Container> container_;
    std::shared_ptr<LumoFrameworkSettings> frameworkSettings;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Factory> factory;
    bool consentAsked = false;  // the consent step ran (its result is taken once)
};

}  // namespace Lumoworks::Framework
