#pragma once
// The bot's play of one mini-game's levels, chosen by the kind of the level asset played.

#include <memory>

#include "tools/finger.h"

namespace tools {

class MiniGameStrategy {
  public:
    virtual ~MiniGameStrategy() = default;
    // Once a frame while one of its levels is played: holds the finger where it plays, or lifts it.
    virtual void Play(BotFinger& finger) = 0;
};

using StrategyFactory = std::unique_ptr<MiniGameStrategy> (*)();

template <class Strategy>
std::unique_ptr<MiniGameStrategy> MakeStrategy() {
    return std::make_unique<Strategy>();
}

}  // namespace tools
