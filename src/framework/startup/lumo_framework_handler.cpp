/*
 * Runs the game's start-up and serves the framework facade's calls. Inject() supplies the
 * services, Awake() makes this object the single handler, and Start() begins a chain of callbacks:
 * remote configuration, version check, tracking permission, ads, consent, and at last the load of
 * the first scene. Each step reports its progress to analytics, and several also advance the
 * loading bar. The flags configReady, gdprReady and isInitialized make sure the scene load starts
 * once, after both configuration and consent. The facade calls at the end mostly forward to a
 * service and cope with its absence.
 */
#include "framework/startup/lumo_framework_handler.h"

#include <algorithm>

#include "di/container.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "framework/ads/ad_service.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/crash_reporting_wrapper.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/lumo_framework_data.h"
#include "framework/analytics/lumo_remote_config.h"
#include "framework/analytics/progression_analytics_placeholder_factory.h"
#include "framework/consent/app_tracking_service.h"
#include "framework/consent/lumo_gdpr_service.h"
#include "framework/consent/popup_gdpr.h"
#include "framework/engagement/notification_service.h"
#include "framework/engagement/rating_service.h"
#include "framework/loading/ui_handler.h"
#include "framework/lumo_log.h"
#include "framework/lumo_version_utils.h"
#include "framework/popups/lumo_popup_handler.h"
#include "framework/popups/update_popup.h"
#include "framework/progress_event.h"
#include "framework/startup/lumo_framework_version.h"
#include "sdk/progression_analytics.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework {

namespace {

using Analytics::ProgressionStatus;
using Consent::AppTrackingResult;

// Keeps one entry per platform: an existing entry gets the new keys, a missing one is appended
// first. Repeated preparation therefore does not pile up duplicates.
void AddOrUpdatePlatform(sdk::ProgressionAnalyticsSettings& sdkSettings,
                         engine::RuntimePlatform platform, const std::string& gameKey,
                         const std::string& secretKey) {
    auto& platforms = sdkSettings.platforms;
    auto it = std::find_if(platforms.begin(), platforms.end(),
                           [platform](const auto& p) { return p.platform == platform; });
    if (it == platforms.end()) it = platforms.insert(platforms.end(), {platform, "", ""});
    it->gameKey = gameKey;
    it->secretKey = secretKey;
}

}  // namespace

LumoFrameworkHandler* LumoFrameworkHandler::Instance() {
    if (m_Instance) return m_Instance;
    // Before Awake() has registered an instance, the facade's handler is used if it is of this
    // class; a handler of another class gives null.
    return dynamic_cast<LumoFrameworkHandler*>(LumoFramework::Handler());
}

// Should run before Awake(), which takes the log level and the ad events from the injected
// objects, and before Start(), which gives up when one of its required services is missing.
void LumoFrameworkHandler::Inject(di::Container& container) {
    container_ = container.shared_from_this();
    frameworkSettings = container.Resolve<LumoFrameworkSettings>();
    settings = container.TryResolve<Settings>();
    AdsService = container.Resolve<Ads::AdService>();
    AnalyticsService = container.Resolve<Analytics::LumoAnalytics>();
    RemoteService = container.Resolve<Config::LumoRemoteConfig>();
    GDPRService = container.Resolve<Consent::LumoGDPRService>();
    RatingService = container.Resolve<Framework::RatingService>();
    NotificationService = container.Resolve<Framework::NotificationService>();
    AppTrackingService = container.Resolve<Consent::AppTrackingService>();
    Loader = container.Resolve<di::SceneLoader>();
    PopupHandler = container.Resolve<LumoPopupHandler>();
    ProgressionAnalyticsFactory =
        container.TryResolve<Analytics::ProgressionAnalyticsPlaceholderFactory>();
    factory = container.TryResolve<Factory>();
    // A facade call without a handler makes one with the factory of the last injection.
    if (factory) {
        // The facade keeps the function below, so it holds the factory weakly: the factory can go
        // away with its owner, and a later call then gets null instead of a new handler.
        std::weak_ptr<Factory> stored = factory;
        LumoFramework::SetHandlerFactory([stored]() -> ILumoFrameworkHandler* {
            auto made = stored.lock();
            return made ? made->Create() : nullptr;
        });
    }
}

// The first instance wins. A later one destroys itself and returns before it touches the log level
// or the facade, so the running handler stays registered.
void LumoFrameworkHandler::Awake() {
    if (m_Instance && m_Instance != this) {
        engine::Log::Warning(
            "Another instance of LumoFrameworkHandler is already exist! "
            "Destroying self...");
        engine::Destroy(this);
        return;
    }
    m_Instance = this;
    // The flag makes sure the object is marked to survive scene changes just once, even if Awake()
    // runs again. Survival matters because LoadScene() later unloads the bootstrap scene while its
    // task is still running.
    if (!keptAlive) {
        keptAlive = true;
        engine::DontDestroyOnLoad(gameObject());
    }
    if (frameworkSettings) LumoLog::SetLogLevel(frameworkSettings->LogLevel);
    LumoFramework::SetHandler(this);
    // The facade gets pointers to events owned by the ad service and by this handler, so the
    // connection is tied to this handler's lifetime.
    if (AdsService)
        LumoFramework::Init(
            {&AdsService->OnRewardedAvailabilityChanged,
             &AdsService->OnInterstitialAvailabilityChanged, &AdsService->OnBannerLoaded,
             &AdsService->OnBannerFailed, &onApplicationPaused},
            lifetime());
}

void LumoFrameworkHandler::OnDestroy() {
    // A rejected duplicate also ends up here and must not clear the registration of the handler
    // that is still running.
    if (m_Instance != this) return;
    m_Instance = nullptr;
    keptAlive = false;
    if (LumoFramework::Handler() == this) LumoFramework::SetHandler(nullptr);
}

// ---- the start-up chain ----

void LumoFrameworkHandler::Start() {
    // A duplicate turned away by Awake() must not begin a second start-up chain.
    if (m_Instance != this) return;
    if (!AnalyticsService || !RemoteService || !AdsService || !GDPRService || !AppTrackingService) {
        engine::Log::Error("LumoFrameworkHandler: the services are missing; start-up stops");
        return;
    }
    AnalyticsService->InitMMP();
    // The callbacks can arrive after this object is destroyed. They capture a reference that is
    // tested before use, not a bare this; the later steps of the chain do the same.
    engine::Ref<LumoFrameworkHandler> self(this);
    RemoteService->Init(
        true,
        [self] {
            if (self) self->OnDependencyCheck();
        },
        [self] {
            if (self) self->OnConfigFetched();
        });
}

// Fills a report for one start-up step. The steps use matching names for their Start and Complete
// reports, such as "remotefetch" or "sceneload", so that the two can be paired; the duration keeps
// its default of 0.
void LumoFrameworkHandler::Progression(ProgressionStatus status, const std::string& step,
                                       const std::string& statusValue, int intValue) {
    if (!AnalyticsService) return;
    Analytics::ProgressionData data;
    data.progressionStatus = status;
    data.progression01 = step;
    data.statusValue = statusValue;
    data.progression01IntValue = intValue;
    AnalyticsService->TrackProgression(data);
}

// The order counts: the platform keys are filled in first, then analytics starts, and only then is
// the first step reported through it.
void LumoFrameworkHandler::OnDependencyCheck() {
    PrepareProgressionAnalytics();
    AnalyticsService->Init(true);
    Progression(ProgressionStatus::Start, "remotefetch");
}

void LumoFrameworkHandler::PrepareProgressionAnalytics() {
    // The holder is optional: without a factory or settings it stays null, and the keys are still
    // written to the SDK settings.
    engine::GameObject* holder =
        ProgressionAnalyticsFactory && settings
            ? ProgressionAnalyticsFactory->Create(settings->progressionAnalyticsTemplate)
            : nullptr;
    auto& sdkSettings = sdk::ProgressionAnalytics::Get().settings();
    const auto& keys = frameworkSettings->ProgressionAnalyticsKeys;
    // The iOS entry is written on whichever platform runs, while the Android entry exists only
    // when running on Android and is removed otherwise.
    AddOrUpdatePlatform(sdkSettings, engine::RuntimePlatform::IPhonePlayer, keys.GameKey.iOS,
                        keys.SecretKey.iOS);
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        AddOrUpdatePlatform(sdkSettings, engine::RuntimePlatform::Android, keys.GameKey.android,
                            keys.SecretKey.android);
    else
        std::erase_if(sdkSettings.platforms,
                      [](const auto& p) { return p.platform == engine::RuntimePlatform::Android; });
    sdkSettings.infoLogsInBuilds = false;
    sdkSettings.infoLogsInEditor = false;
    // Activated last, so the object wakes up when the keys and log switches are already set.
    if (holder) holder->SetActive(true);
}

bool LumoFrameworkHandler::IsVersionUpToDate() const {
    // Zero or less means the store's version is not newer than the running one. With 1.2.0
    // running, a latest version of 1.2.0 passes and 1.3.0 does not; a build ahead of the store
    // passes too.
    return LumoVersionUtils::CompareVersions(frameworkSettings->latestAppVersion,
                                             engine::Application::version()) <= 0;
}

void LumoFrameworkHandler::OnConfigFetched() {
    // The fixed increments add up to 0.4 before the scene load: 0.2 here, 0.1 after tracking and
    // 0.1 after the ads start.
    ProgressEvent::Invoke(0.2f);
    configReady = true;
    Progression(ProgressionStatus::Complete, "remotefetch");
    // An outdated app ends the chain here. Tracking, ads and consent are not started from this
    // point, gdprReady is not set by the chain, and the first scene is not loaded behind the
    // update popup.
    if (!IsVersionUpToDate()) {
        if (PopupHandler) PopupHandler->Show<UpdatePopup>(0);
        return;
    }
    const std::string ab = RemoteService->GetABKeyValue();
    // Only a new user with a non-empty value is assigned to a test group, so a returning user's
    // details are not sent again from here.
    if (LumoFrameworkData::IsNewUser() && !ab.empty()) AnalyticsService->SetABDetails(ab);
    LumoFrameworkData::Save();
    engine::Ref<LumoFrameworkHandler> self(this);
    if (frameworkSettings->shouldShowTrackingNew) {
        Progression(ProgressionStatus::Start, "tracking");
        AppTrackingService->Initialize([self](AppTrackingResult result) {
            if (self) self->OnTrackingResult(result);
        });
    } else {
        // With the tracking question switched off, the chain continues through the same step with
        // a neutral result. Analytics then gets a "tracking" Complete without a Start before it.
        OnTrackingResult(AppTrackingResult::NotDetermined);
    }
    // Does not wait for the tracking answer, which may come much later through the callback above.
    if (RatingService) RatingService->Initialize();
}

// Both ways into this step, with and without the tracking question, move on to the ads. The result
// is only reported here; OnAdsInit() asks the tracking service again for the stored one.
void LumoFrameworkHandler::OnTrackingResult(AppTrackingResult result) {
    ProgressEvent::Invoke(0.1f);
    Progression(ProgressionStatus::Complete, "tracking", Consent::ToString(result),
                static_cast<int>(result));
    engine::Ref<LumoFrameworkHandler> self(this);
    AdsService->Init([self] {
        if (self) self->OnAdsInit();
    });
    Progression(ProgressionStatus::Start, "adsinit");
}

void LumoFrameworkHandler::OnAdsInit() {
    ProgressEvent::Invoke(0.1f);
    Progression(ProgressionStatus::Complete, "adsinit");
    // A full-screen ad is passed on as an application pause: listeners of onApplicationPaused get
    // true when the ad service reports it shown and false when it reports the opposite. Both
    // subscriptions end with this handler's lifetime.
    AdsService->OnInterstitialShown.Subscribe(
        lifetime(), [this](bool shown) { onApplicationPaused.Invoke(shown); });
    AdsService->OnRewardedShown.Subscribe(
        lifetime(), [this](bool shown) { onApplicationPaused.Invoke(shown); });
    Progression(ProgressionStatus::Start, "gdpr");
    const AppTrackingResult stored = AppTrackingService->trackingResult();
    // A user who refused tracking gets no consent popup, and no consent either.
    const bool refused =
        stored == AppTrackingResult::Denied || stored == AppTrackingResult::Restricted;
    // Both conditions must hold: the ad service asks for consent and the tracking question is
    // still open. Denied and Restricted both make this false and refused true, so OnGPDRResult()
    // gets false; with NotDetermined the ad service alone decides about the popup.
    const bool shouldShowConsent =
        AdsService->ShouldShowConsent() && stored == AppTrackingResult::NotDetermined;
    engine::Ref<LumoFrameworkHandler> self(this);
    GDPRService->Init(
        [self, refused] {
            if (self) self->OnGPDRResult(!refused);
        },
        shouldShowConsent);
}

void LumoFrameworkHandler::OnGPDRResult(bool consent) {
    // Once per start-up: a later consent popup's close does not run the step again.
    if (consentAsked) return;
    consentAsked = true;
    // Set before the call to GameReadyToStart() below, which returns without loading unless this
    // flag and configReady are both true.
    gdprReady = true;
    Progression(ProgressionStatus::Complete, "gdpr");
    AdsService->SetConsent(consent);
    tasks::BindTo(*this, AdsService->GameReadyToStart()).Forget();
    Analytics::CrashReportingWrapper::InitKeys(true);
    Analytics::CrashReportingWrapper::SetCustomKey("LumoFrameworkVersion",
                                                   LumoFrameworkVersion::VERSION);
    GameReadyToStart();
}

void LumoFrameworkHandler::GameReadyToStart() {
    // Opens only when configuration and consent are both done, and only once. The flag is set
    // before the task starts, so a second call cannot begin another scene load while the first one
    // waits.
    if (!configReady || !gdprReady || isInitialized) return;
    isInitialized = true;
    tasks::BindTo(*this, LoadScene()).Forget();
}

tasks::Task<> LumoFrameworkHandler::LoadScene() {
    // The scene load holds back until the loading screen is the one showing, so its bar is there
    // to follow the operation.
    co_await tasks::WaitUntil([] { return UIHandler::State == UIHandler::UIState::Loading; });
    Progression(ProgressionStatus::Start, "sceneload");
    // A local copy lives in the coroutine's frame, so the name stays the same across the waits
    // even if the settings change.
    const std::string scene = frameworkSettings->SceneToLoadOnReady;
    // An empty name or one outside the build list is caught before the loader is called. The task
    // then ends, with no Complete report for "sceneload".
    if (scene.empty() || engine::SceneManager::BuildIndexOf(scene) < 0) {
        engine::Log::Error("SceneToLoadOnReady \"" + scene +
                           "\" is not a scene of the build; start-up stays on the loading screen");
        co_return;
    }
    engine::AsyncOperationPtr operation = Loader ? Loader->LoadSceneAsync(scene) : nullptr;
    if (!operation) {
        engine::Log::Error("The scene " + scene + " could not be loaded");
        co_return;
    }
    // Hands the running operation to the loading bar, which can follow it directly instead of
    // getting fixed increments.
    ProgressEvent::Invoke(operation);
    co_await tasks::WaitUntil([operation] { return operation->isDone(); });
    co_await tasks::Frames(10);
    // The finished operation covers just the scene asked for. Scenes that were added meanwhile are
    // waited for too, for example when the new scene loads others during the ten frames above; a
    // null entry is skipped and does not block.
    co_await tasks::WaitWhile([] {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            engine::Scene* s = engine::SceneManager::GetSceneAt(i);
            if (s && !s->isLoaded()) return true;
        }
        return false;
    });
    Progression(ProgressionStatus::Complete, "sceneload");
    // The bootstrap scene goes only after the others are loaded, so there is always a loaded scene
    // to show. When it is not present, as after starting from another scene, this step is skipped.
    if (engine::SceneManager::GetSceneByName(kBootstrapScene)) {
        engine::AsyncOperationPtr unload = engine::SceneManager::UnloadSceneAsync(kBootstrapScene);
        if (unload) co_await tasks::WaitUntil([unload] { return unload->isDone(); });
    }
    Analytics::AttributionWrapper::SetDeviceTokenAsync().Forget();
    // Notifications come last, after the scene change is complete; on the early exits above they
    // are not initialized by this chain.
    if (NotificationService) NotificationService->Initialize();
}

void LumoFrameworkHandler::ShowGDPRPopup() {
    if (PopupHandler) PopupHandler->Show<Consent::PopupGDPR>(0);
}

void LumoFrameworkHandler::OnApplicationPause(bool paused) {
    // The notification service hears of the pause before the general listeners do. Unlike the
    // pauses signalled for ads, which reach only the event, a real pause reaches both.
    if (NotificationService) NotificationService->OnApplicationPause(paused);
    onApplicationPaused.Invoke(paused);
}

// ---- the facade's calls ----

LumoFrameworkSettings& LumoFrameworkHandler::FrameworkSettings() {
    // Guarantees a valid reference before injection by creating a record with default values.
    // Inject() replaces the record, so a reference should not be kept across it.
    if (!frameworkSettings) frameworkSettings = std::make_shared<LumoFrameworkSettings>();
    return *frameworkSettings;
}

void LumoFrameworkHandler::OnGameStarted(int levelIndex, const std::string& levelId,
                                         const std::string& status) {
    if (AdsService) AdsService->OnGameStarted();
    if (AnalyticsService) AnalyticsService->OnGameStarted(levelIndex, levelId, status);
}

void LumoFrameworkHandler::OnGamePlayed(int levelIndex, const std::string& levelId,
                                        bool isSuccessful, const std::string& status,
                                        bool canShowAd) {
    // The flag holds back only the ad service; the finished game is reported to analytics either
    // way.
    if (canShowAd && AdsService) AdsService->OnGamePlayed();
    if (AnalyticsService) AnalyticsService->OnGamePlayed(levelIndex, levelId, isSuccessful, status);
}

void LumoFrameworkHandler::ShowInterstitial(const std::string& placement,
                                            std::function<void()> onComplete) {
    if (AdsService) return AdsService->ShowInterstitial(placement, std::move(onComplete));
    // Without an ad service the callback still runs, at once, so a game that continues from it
    // does not get stuck. ForceToShowInterstitial() follows the same rule.
    if (onComplete) onComplete();
}

void LumoFrameworkHandler::ShowRewarded(const std::string& placement,
                                        std::function<void(bool)> onComplete) {
    if (AdsService) return AdsService->ShowRewarded(placement, std::move(onComplete));
    // Without an ad service the callback runs at once with false, so the caller continues but
    // gives no reward.
    if (onComplete) onComplete(false);
}

bool LumoFrameworkHandler::HasRewardedVideo() {
    return AdsService && AdsService->HasRewardedVideo();
}

bool LumoFrameworkHandler::HasInterstitial() {
    return AdsService && AdsService->HasInterstitial();
}

void LumoFrameworkHandler::TrackProgression(const Analytics::ProgressionData& data) {
    if (AnalyticsService) AnalyticsService->TrackProgression(data);
}

void LumoFrameworkHandler::TrackEvent(const std::string& eventName,
                                      const Analytics::EventParameters& parameters) {
    if (AnalyticsService) AnalyticsService->TrackEvent(eventName, parameters);
}

void LumoFrameworkHandler::TrackEvent(const std::string& eventName) {
    if (AnalyticsService) AnalyticsService->TrackEvent(eventName);
}

void LumoFrameworkHandler::ForceToShowInterstitial(std::function<void()> onComplete) {
    if (AdsService) return AdsService->ForceToShowInterstitial(std::move(onComplete));
    if (onComplete) onComplete();
}

void LumoFrameworkHandler::ShowBanner() {
    if (AdsService) AdsService->ShowBanner();
}

void LumoFrameworkHandler::HideBanner() {
    if (AdsService) AdsService->HideBanner();
}

void LumoFrameworkHandler::DestroyAds() {
    if (AdsService) AdsService->DestroyAds();
}

int LumoFrameworkHandler::GetSecondsSinceLastAd() {
    // Without an ad service the answer is the largest 32-bit int, so a test for a minimum time
    // since the last ad passes.
    return AdsService ? AdsService->GetSecondsSinceLastAd() : 2147483647;
}

void LumoFrameworkHandler::TryToShowRating() {
    if (RatingService) RatingService->TryToShow();
}

void LumoFrameworkHandler::ForceShowRating() {
    if (RatingService) RatingService->ForceShow();
}

}  // namespace Lumoworks::Framework
