#pragma once
// What the mini-game level controller asks of the handler that runs a level's mini-games.

#include <memory>

#include "engine/core/event.h"

namespace Lumoworks::LevelSystem::MiniGame {

template <class T>
class IMiniGameLevelHandler {
  public:
    virtual ~IMiniGameLevelHandler() = default;
    // Level number.
    virtual engine::Event<int>& OnLevelStart() = 0;
    // Mini-game id, mini-game index.
    virtual engine::Event<int, int>& OnMiniGameStart() = 0;
    // Step index.
    virtual engine::Event<int>& OnStepStart() = 0;
    // Step index, failed.
    virtual engine::Event<int, bool>& OnStepComplete() = 0;
    // Mini-game id, mini-game index, failed.
    virtual engine::Event<int, int, bool>& OnMiniGameComplete() = 0;
    // Level number, failed.
    virtual engine::Event<int, bool>& OnLevelComplete() = 0;
    virtual void Init(std::shared_ptr<T> level) = 0;
};

}  // namespace Lumoworks::LevelSystem::MiniGame
