/*
 * Bundles bump's kind, its registration function, its scene path paired with that scene's builder,
 * and its template registration into one value, without calling any of them.
 */
#include "content/minigames/bump/bump_content.h"

#include "content/minigames/bump/bump_scene.h"
#include "content/minigames/bump/bump_templates.h"
#include "minigames/bump/bump_mini_game.h"

namespace content {

MiniGameContent BumpContent() {
    using Lumoworks::MiniGames::Bump::BumpMiniGame;
    return {BumpMiniGame::kKind,
            BumpMiniGame::Register,
            {{kBumpScenePath, BuildBumpScene}},
            RegisterBumpTemplates};
}

}  // namespace content
