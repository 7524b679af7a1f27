#pragma once
// Scene loading for code that receives its services by injection; every scene context binds one.

#include <string>

#include "engine/core/scene.h"

namespace di {

class SceneLoader {
  public:
    // Loads the scene (by name or path) additively over frames; a scene context in it runs on
    // its own, with no tie to this container. Null (logged) when the scene is not in the build
    // list.
    engine::AsyncOperationPtr LoadSceneAsync(const std::string& nameOrPath) const;
};

}  // namespace di
