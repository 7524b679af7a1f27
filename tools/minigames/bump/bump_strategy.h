#pragma once
// The bot's bump: a finger held off the interface steers the joystick. It stays within 5 m of the
// middle of the platform (once out farther it heads back well inside) and there rams the
// nearest rider farther out than itself, keeps still while a contact pauses the steering, and,
// told to, drives over the edge. When no rider has left for a while (riders pressed together at
// the rim push no more), it rams the nearest rider wherever it is.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/bump/bump_mini_game.h"
#include "tools/mini_game_strategy.h"

namespace Lumoworks::MiniGames::Bump {
class BumpMiniGameHandler;
class Player;
}  // namespace Lumoworks::MiniGames::Bump

namespace tools {

class BumpStrategy : public MiniGameStrategy {
  public:
    static constexpr const char* kLevelKind = Lumoworks::MiniGames::Bump::BumpMiniGame::kKind;

    struct Options {
        // Falls it drives over the edge for before it plays to win (each a loss when the second
        // chance is declined).
        int falls = 0;
    };

    Options& options() { return options_; }
    void Play(BotFinger& finger) override;

  private:
    // The way to steer on the ground, as (x, z) of unit length; zero to keep still.
    engine::Vector2 WantedDirection(const Lumoworks::MiniGames::Bump::BumpMiniGameHandler& round,
                                    const Lumoworks::MiniGames::Bump::Player& player);

    Options options_;
    // The round being played, kept while its object lives and is active, and the game time at
    // which this bot first saw it in play.
    engine::Ref<Lumoworks::MiniGames::Bump::BumpMiniGameHandler> round_;
    float playSeenAt_ = -1;
    // Out too far, on its way back in.
    bool headingHome_ = false;
    // Riders in the round when last counted, and the game time the count last changed.
    size_t riders_ = 0;
    float ridersChangedAt_ = 0;
};

}  // namespace tools
