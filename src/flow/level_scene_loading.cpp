/*
 * Starts scene changes through the scene service and calls back once the wanted scene has loaded
 * or unloaded. Each direction keeps one pending listener, and a new request replaces it. Without a
 * scene service the callback does not run.
 */
#include "flow/level_scene_loading.h"

#include "core/lumo.h"
#include "flow/scene_service.h"

namespace Lumoworks::LevelSystem {

void LevelSceneLoading::Load(engine::Component& owner, const std::string& scenePath,
                             std::function<void(engine::Scene*)> loaded) {
    auto* scenes = Lumo::GetService<SceneService>();
    if (!scenes) return;
    scenes->OnSceneLoaded.Unsubscribe(loadedToken);
    // Subscribing before LoadScene means that even a load finishing within the call is noticed.
    // The handler captures this, so this object must live as long as the owner.
    loadedToken = scenes->OnSceneLoaded.Subscribe(
        owner.lifetime(), [this, scenePath, loaded = std::move(loaded)](engine::Scene* scene) {
            // The event reports other scenes too; those leave the listener waiting.
            if (!scene || scene->path() != scenePath) return;
            if (auto* service = Lumo::GetService<SceneService>())
                service->OnSceneLoaded.Unsubscribe(loadedToken);
            loadedToken = 0;
            loaded(scene);
        });
    scenes->LoadScene(scenePath, 1, true);
}

void LevelSceneLoading::Unload(engine::Component& owner, const std::string& scenePath,
                               std::function<void()> unloaded) {
    auto* scenes = Lumo::GetService<SceneService>();
    if (!scenes) return;
    scenes->OnSceneUnLoaded.Unsubscribe(unloadedToken);
    unloadedToken = scenes->OnSceneUnLoaded.Subscribe(
        owner.lifetime(), [this, scenePath, unloaded = std::move(unloaded)](engine::Scene* scene) {
            if (!scene || scene->path() != scenePath) return;
            if (auto* service = Lumo::GetService<SceneService>())
                service->OnSceneUnLoaded.Unsubscribe(unloadedToken);
            unloadedToken = 0;
            unloaded();
        });
    // Unloading is requested by loading the game scene; the callback waits for the level scene's
    // own unload event.
    scenes->LoadGameScene(true);
}

}  // namespace Lumoworks::LevelSystem
