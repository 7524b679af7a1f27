#pragma once
// The bot's red-light-green-light: it holds the finger down on green and lifts it before red.

#include "engine/core/object.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"
#include "tools/mini_game_strategy.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {
class RedLightGreenLightMiniGameHandler;
}

namespace tools {

class RedLightGreenLightStrategy : public MiniGameStrategy {
  public:
    static constexpr const char* kLevelKind =
        Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGame::kKind;

    struct Options {
        // Run on through red light (to be shot).
        bool runThroughRed = false;
        // Green time left below which the runner stops.
        float greenMargin = 0.3f;
    };

    Options& options() { return options_; }
    void Play(BotFinger& finger) override;

  private:
    Options options_;
    // The round being played, kept while its object lives and is active.
    engine::Ref<Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGameHandler> round_;
};

}  // namespace tools
