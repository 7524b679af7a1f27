/*
 * Pairs each mini-game's content with the strategy the bot plays it with and hands both to their
 * registries. The shared content is registered before the list is walked.
 */
#include "app/mini_games.h"

#include "content/content.h"
#include "content/minigames/bump/bump_content.h"
#include "content/minigames/red_light_green_light/red_light_green_light_content.h"
#include "content/minigames/survival_arena/survival_arena_content.h"
#include "tools/game_bot.h"
#include "tools/minigames/bump/bump_strategy.h"
#include "tools/minigames/red_light_green_light/red_light_green_light_strategy.h"
#include "tools/minigames/survival_arena/survival_arena_strategy.h"

namespace app {

void Register(const MiniGame& game) {
    content::RegisterMiniGameContent(game.content);
    // The key comes from the content itself, so there is no second spelling of the level kind to
    // keep in step.
    tools::GameBot::RegisterStrategy(game.content.levelKind, game.strategy);
}

// main calls this before it parses the options, so it runs even for --help and cannot depend on a
// flag.
void RegisterGame() {
    content::RegisterContent();
    using tools::MakeStrategy;
    // Every mini-game of the game, one line each.
    const MiniGame games[] = {
        {content::RedLightGreenLightContent(), MakeStrategy<tools::RedLightGreenLightStrategy>},
        {content::BumpContent(), MakeStrategy<tools::BumpStrategy>},
        {content::SurvivalArenaContent(), MakeStrategy<tools::SurvivalArenaStrategy>},
    };
    for (const MiniGame& game : games)
        Register(game);
}

}  // namespace app
