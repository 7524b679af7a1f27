#pragma once
// The survival arena's part of the game's content.

#include "content/mini_game_content.h"

namespace content {

MiniGameContent SurvivalArenaContent();

}  // namespace content
