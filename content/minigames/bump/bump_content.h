#pragma once
// Bump's part of the game's content.

#include "content/mini_game_content.h"

namespace content {

MiniGameContent BumpContent();

}  // namespace content
