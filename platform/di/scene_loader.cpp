/*
 * Forwards to the scene manager in additive mode, so scenes already loaded stay.
 */
#include "di/scene_loader.h"

namespace di {

engine::AsyncOperationPtr SceneLoader::LoadSceneAsync(const std::string& nameOrPath) const {
    return engine::SceneManager::LoadSceneAsync(nameOrPath, engine::LoadSceneMode::Additive);
}

}  // namespace di
