/*
 * Bundles what the game needs to offer the arena: its kind, its register function, its scene path
 * with the matching builder, and its template registration, passed as functions and not called
 * here.
 */
#include "content/minigames/survival_arena/survival_arena_content.h"

#include "content/minigames/survival_arena/survival_arena_scene.h"
#include "content/minigames/survival_arena/survival_arena_templates.h"
#include "minigames/survival_arena/survival_arena_mini_game.h"

namespace content {

MiniGameContent SurvivalArenaContent() {
    using Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGame;
    return {SurvivalArenaMiniGame::kKind,
            SurvivalArenaMiniGame::Register,
            {{kSurvivalArenaScenePath, BuildSurvivalArenaScene}},
            RegisterSurvivalArenaTemplates};
}

}  // namespace content
