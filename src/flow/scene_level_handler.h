#pragma once
// What a level controller asks of the handler of a mini-game in the level's scene.

#include <memory>

#include "engine/core/event.h"

namespace Lumoworks::LevelSystem::MiniGame {

template <class T>
class ISceneLevelHandler {
  public:
    virtual ~ISceneLevelHandler() = default;
    // Raised with the level number.
    virtual engine::Event<int>& OnLevelStart() = 0;
    // Raised with the level number and whether the level was failed.
    virtual engine::Event<int, bool>& OnLevelComplete() = 0;
    virtual void Init(std::shared_ptr<T> level) = 0;
};

}  // namespace Lumoworks::LevelSystem::MiniGame
