/*
 * Runs a mini-game's two registration hooks, skipping a null one, and then registers each scene's
 * builder under its path.
 */
#include "content/mini_game_content.h"

namespace content {

void RegisterMiniGameContent(const MiniGameContent& game) {
    if (game.registerTemplates) game.registerTemplates();
    if (game.registerLevelKind) game.registerLevelKind();
    for (const auto& [path, builder] : game.scenes)
        engine::SceneManager::Register(path, builder);
}

}  // namespace content
