#pragma once
// The bot's survival arena.

#include "minigames/survival_arena/survival_arena_mini_game.h"
#include "tools/mini_game_strategy.h"

namespace tools {

class SurvivalArenaStrategy : public MiniGameStrategy {
  public:
    static constexpr const char* kLevelKind =
        Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGame::kKind;

    struct Options {
        // Rounds it walks off a side of the floor in before it plays to survive (each a loss
        // when the second chance is declined).
        int falls = 0;
    };

    Options& options() { return options_; }
    void Play(BotFinger& finger) override;

  private:
    Options options_;
};

}  // namespace tools
