#pragma once
// What the game's content shares among its mini-games, registered before the first scene:
// templates, then scenes. Each mini-game registers its own part (content/mini_game_content.h).

namespace content {

void RegisterContent();

}  // namespace content
