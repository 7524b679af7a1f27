/*
 * Runs scene changes as coroutines over activeScenes, a list of scene names used as a stack.
 * LoadScene starts LoadRoutine, directly or wrapped in the loading screen; the routine unloads
 * from the top down to the requested position, loads the new scene additively and makes it active.
 * loadingScenes stops a second load of the same name, and loadingOperations delays activation
 * until parallel loads are done. Between Initialize and DeInitialize the engine's scene events are
 * passed on as the service's own.
 */
#include "flow/scene_service.h"

#include <algorithm>

#include "core/interface_ref.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "flow/iloading_screen.h"
#include "framework/lumo_framework.h"
#include "framework/progress_event.h"
#include "pool/pool.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks {

using engine::SceneManager;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A null operation counts as finished, so waiting on one ends at once instead of dereferencing it.
bool Done(const engine::AsyncOperationPtr& op) {
    return !op || op->isDone();
}

// Asks HasService first, so running without a provider is an ordinary case that yields null.
ILoadingScreen* LoadingScreenOrNone() {
    if (!Lumo::HasService<ILoadingScreenProvider>()) return nullptr;
    return Lumo::GetService<ILoadingScreenProvider>()->LoadingScreen();
}

}  // namespace

std::vector<engine::SceneReference> SceneService::PermanentScenes() {
    return Settings() ? Settings()->PermanentScenes() : std::vector<engine::SceneReference>{};
}
engine::SceneReference SceneService::MainScene() {
    return Settings() ? Settings()->MainScene() : engine::SceneReference{};
}
engine::SceneReference SceneService::InitialScene() {
    return Settings() ? Settings()->InitialScene() : engine::SceneReference{};
}
engine::SceneReference SceneService::GameScene() {
    return Settings() ? Settings()->GameScene() : engine::SceneReference{};
}
engine::SceneReference SceneService::MetaScene() {
    return Settings() ? Settings()->MetaScene() : engine::SceneReference{};
}

void SceneService::Initialize() {
    BaseService::Initialize();
    // Subscribed before the loads below, so the events of the permanent and initial scenes are
    // passed on as well.
    loadedToken = SceneManager::sceneLoaded().Subscribe(
        lifetime(), [this](engine::Scene* s, engine::LoadSceneMode) { SceneLoaded(s); });
    unloadedToken = SceneManager::sceneUnloaded().Subscribe(
        lifetime(), [this](engine::Scene* s) { SceneUnloaded(s); });
    if (!Settings()) engine::Log::Error("LumoSettings is missing: no permanent or initial scene");
    LoadPermanentScenes();
    LoadInitialScene();
}

void SceneService::DeInitialize() {
    SceneManager::sceneLoaded().Unsubscribe(loadedToken);
    SceneManager::sceneUnloaded().Unsubscribe(unloadedToken);
    BaseService::DeInitialize();
}

void SceneService::LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading) {
    // Catches a load that has already been issued. A routine still waiting or unloading has not
    // listed its name yet, which is why LoadRoutine checks again.
    if (Contains(loadingScenes, sceneName)) {
        engine::Log::Warning(sceneName + " is already loading!");
        return;
    }
    tasks::StartRoutine(*this, showLoading ? LoadBehindLoadingRoutine(sceneName, sceneOrderIndex)
                                           : LoadRoutine(sceneName, sceneOrderIndex));
}

void SceneService::LoadGameScene(bool showAds) {
    if (showAds && LumoFramework::Settings().hasAdOnGameSceneReload) {
        // The service may be gone by the time the ad completes, so the callback reloads only if
        // the reference is still set.
        engine::Ref<SceneService> self(this);
        LumoFramework::ShowInterstitial("gamescenereloaded_interstitial", [self] {
            if (self) self->CleanAndReload();
        });
        return;
    }
    CleanAndReload();
}

void SceneService::CleanAndReload() {
    // Pooled objects are despawned before the load at position 0 unloads the scenes.
    pool::Pool::DespawnAll();
    if (!Settings()) {
        engine::Log::Error("LumoSettings is missing: the game scene cannot be reloaded");
        return;
    }
    LoadScene(GameScene().ScenePath(), 0, true);
}

void SceneService::LoadMetaScene(bool withGameScene) {
    if (!withGameScene) {
        if (!Settings()) {
            engine::Log::Error("LumoSettings is missing: the meta scene cannot be loaded");
            return;
        }
        // Position 1 keeps the scene at position 0 and replaces what lies above it.
        LoadScene(MetaScene().ScenePath(), 1, true);
        return;
    }
    pool::Pool::DespawnAll();
    // This path itself loads just the game scene, without an ad; the flag tells readers of
    // ShouldLoadMetaScene that the meta scene is wanted too.
    shouldLoadMetaScene = true;
    LoadGameScene(false);
}

bool SceneService::IsSceneLoading(const std::string& sceneNameOrPath) const {
    return Contains(loadingScenes, sceneNameOrPath);
}

bool SceneService::IsSceneOpen(const std::string& sceneNameOrPath) const {
    // Without this test an empty string would match a loaded scene that has no name or path.
    if (sceneNameOrPath.empty()) return false;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        engine::Scene* s = SceneManager::GetSceneAt(i);
        if (s && s->isLoaded() && (s->name() == sceneNameOrPath || s->path() == sceneNameOrPath))
            return true;
    }
    return false;
}

bool SceneService::IsSceneValid(const std::string& sceneNameOrPath) const {
    return SceneManager::BuildIndexOf(sceneNameOrPath) >= 0;
}

// These scenes never enter activeScenes, so the stack does not track them. Those already open are
// skipped, which avoids a second additive copy.
void SceneService::LoadPermanentScenes() {
    for (const auto& scene : PermanentScenes()) {
        const std::string& path = scene.ScenePath();
        if (!IsSceneOpen(path) && IsSceneValid(path))
            SceneManager::LoadScene(path, engine::LoadSceneMode::Additive);
    }
}

void SceneService::LoadInitialScene() {
    if (!Settings()) return;
    tasks::StartRoutine(*this, LoadRoutine(InitialScene().ScenePath(), 0));
}

// The name is taken by value because the coroutine still needs it after suspending, when the
// caller's string may be gone.
tasks::Task<> SceneService::LoadRoutine(std::string name, int position) {
    if (!IsSceneValid(name)) {
        engine::Log::Warning(name + " is not a valid scene!");
        co_return;
    }
    // Clamped before the cast, since -1 would otherwise become a huge unsigned index.
    const size_t p = static_cast<size_t>(std::max(0, position));
    if (activeScenes.size() > p && IsSceneOpen(activeScenes[p])) {
        // Unloads top first: with two scenes, position 0 makes i take 1 and then 0, while position
        // 1 removes only index 1. Comparing before decrementing keeps the unsigned counter from
        // wrapping below zero.
        for (size_t i = activeScenes.size(); i-- > p;) {
            engine::AsyncOperationPtr op = SceneManager::UnloadSceneAsync(activeScenes[i]);
            activeScenes.erase(activeScenes.begin() + static_cast<long>(i));
            co_await tasks::WaitUntil([op] { return Done(op); });
        }
    }
    // Another routine may have issued the same load while the unloads above were awaited.
    if (Contains(loadingScenes, name)) {
        engine::Log::Warning(name + " is already loading!");
        co_return;
    }
    loadingScenes.push_back(name);
    engine::AsyncOperationPtr op =
        SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    Framework::ProgressEvent::Invoke(op);
    if (op) loadingOperations.push_back(op);
    co_await tasks::WaitUntil([op] { return Done(op); });

    // This load's own entry is removed first, so the wait below covers only the other loads still
    // in flight.
    std::erase(loadingOperations, op);
    std::erase(loadingScenes, name);
    // The name goes on the end whatever the position was; the position only decides what is
    // unloaded.
    activeScenes.push_back(name);

    co_await tasks::WaitUntil(
        [this] { return std::all_of(loadingOperations.begin(), loadingOperations.end(), Done); });

    // The caller may have given a bare name or a path, so both lookups are tried.
    engine::Scene* scene = SceneManager::GetSceneByName(name);
    if (!scene || !scene->IsValid()) scene = SceneManager::GetSceneByPath(name);
    if (scene && scene->IsValid()) SceneManager::SetActiveScene(scene);
}

tasks::Task<> SceneService::LoadBehindLoadingRoutine(std::string name, int position) {
    co_await tasks::WaitUntil([] { return engine::Time::frameCount() > 3; });
    if (auto* screen = LoadingScreenOrNone()) {
        InterfaceRef<ILoadingScreen> ref(screen);
        if (!screen->IsLoadingScreenVisible()) screen->ShowLoadingScreen();
        // The wait also ends when the reference becomes empty; otherwise a screen that vanished
        // would hold up the load forever.
        co_await tasks::WaitUntil([ref] { return !ref || ref->IsLoadingScreenVisible(); });
    }
    co_await LoadRoutine(name, position);
    co_await tasks::Seconds(0.1f);
    // Looked up again because the screen may have changed or gone during the waits. This step also
    // runs when LoadRoutine gave up early, so the screen does not stay up.
    if (auto* screen = LoadingScreenOrNone())
        if (screen->IsLoadingScreenVisible()) screen->HideLoadingScreen();
}

bool SceneService::IsGameScene(const engine::Scene* scene) {
    // The emptiness test keeps a scene without a path from matching an unset game scene.
    return Settings() && !GameScene().empty() && scene->path() == GameScene().ScenePath();
}

void SceneService::SceneLoaded(engine::Scene* scene) {
    if (IsGameScene(scene)) OnGameSceneLoaded.Invoke(scene);
    OnSceneLoaded.Invoke(scene);
}

void SceneService::SceneUnloaded(engine::Scene* scene) {
    if (IsGameScene(scene)) OnGameSceneUnLoaded.Invoke(scene);
    OnSceneUnLoaded.Invoke(scene);
}

}  // namespace Lumoworks
