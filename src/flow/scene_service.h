#pragma once
// Every scene load and unload of the game framework: a small stack of additive scenes (position
// 0 the game or initial scene, 1 the level or meta scene), loads behind the loading panel, the
// game-scene reload between levels and the permanent scenes.

#include <string>
#include <vector>

#include "core/base_service.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "tasks/task.h"

namespace Lumoworks {

class SceneService : public BaseService<SceneService> {
  public:
    bool ShouldLoadMetaScene() const { return shouldLoadMetaScene; }

    engine::Event<engine::Scene*> OnSceneLoaded;
    engine::Event<engine::Scene*> OnSceneUnLoaded;
    engine::Event<engine::Scene*> OnGameSceneLoaded;
    engine::Event<engine::Scene*> OnGameSceneUnLoaded;

    std::vector<engine::SceneReference> PermanentScenes();
    engine::SceneReference MainScene();
    engine::SceneReference InitialScene();
    engine::SceneReference GameScene();
    engine::SceneReference MetaScene();

    void Initialize() override;
    void DeInitialize() override;

    void LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading);
    void LoadGameScene(bool showAds);
    void CleanAndReload();
    void LoadMetaScene(bool withGameScene);

    bool IsSceneLoading(const std::string& sceneNameOrPath) const;
    bool IsSceneOpen(const std::string& sceneNameOrPath) const;
    bool IsSceneValid(const std::string& sceneNameOrPath) const;

    // The stack, position 0 first.
    const std::vector<std::string>& ActiveScenes() const { return activeScenes; }

  private:
    void LoadPermanentScenes();
    void LoadInitialScene();
    tasks::Task<> LoadRoutine(std::string name, int position);
    tasks::Task<> LoadBehindLoadingRoutine(std::string name, int position);
    void SceneLoaded(engine::Scene* scene);
    void SceneUnloaded(engine::Scene* scene);
    bool IsGameScene(const engine::Scene* scene);

    std::vector<std::string> activeScenes;
    std::vector<std::string> loadingScenes;
    std::vector<engine::AsyncOperationPtr> loadingOperations;
    bool shouldLoadMetaScene = false;
    engine::EventToken loadedToken = 0;
    engine::EventToken unloadedToken = 0;
};

}  // namespace Lumoworks
