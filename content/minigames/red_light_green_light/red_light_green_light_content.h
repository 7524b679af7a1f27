#pragma once
// Red-light-green-light's part of the game's content.

#include "content/mini_game_content.h"

namespace content {

MiniGameContent RedLightGreenLightContent();

}  // namespace content
