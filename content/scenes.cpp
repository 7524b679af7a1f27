/*
 * Pairs the bootstrap, main and game scene paths with their builder functions, registered in that
 * order.
 */
#include "content/scenes.h"

#include "engine/core/scene.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::Register(kBootstrapScenePath, BuildBootstrapScene);
    engine::SceneManager::Register(kMainScenePath, BuildMainScene);
    engine::SceneManager::Register(kGameScenePath, BuildGameScene);
}

}  // namespace content
