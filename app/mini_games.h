#pragma once
// The game's mini-games. Each is one unit: its code (src/minigames/<g>), its scenes and templates
// (content/minigames/<g>), its assets (content/assets/<g>), the bot's play of its levels
// (tools/minigames/<g>) and its tests (tests/minigames/<g>), registered by its line in the list of
// mini_games.cpp.

#include "content/mini_game_content.h"
#include "tools/mini_game_strategy.h"

namespace app {

struct MiniGame {
    content::MiniGameContent content;
    tools::StrategyFactory strategy;
};

// Its templates, level kind and scenes, and the bot's strategy for levels of that kind.
void Register(const MiniGame& game);

// The content the mini-games share, then every mini-game of the list.
void RegisterGame();

}  // namespace app
