#pragma once
// What the scene-based level controllers share: the level's scene loads at stack position 1
// behind the loading panel, and unloads by reloading the game scene; each is reported once that
// very scene is in or gone.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace Lumoworks::LevelSystem {

class LevelSceneLoading {
  public:
    // The subscriptions end with the owner.
    void Load(engine::Component& owner, const std::string& scenePath,
              std::function<void(engine::Scene*)> loaded);
    void Unload(engine::Component& owner, const std::string& scenePath,
                std::function<void()> unloaded);

  private:
    engine::EventToken loadedToken = 0;
    engine::EventToken unloadedToken = 0;
};

}  // namespace Lumoworks::LevelSystem
