/*
 * Bundles the kind, the registration function, the scene path paired with its builder, and the
 * template registration of red-light-green-light into one value. The functions are handed over
 * uncalled, so asking for this value builds no scene.
 */
#include "content/minigames/red_light_green_light/red_light_green_light_content.h"

#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/minigames/red_light_green_light/red_light_green_light_templates.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"

namespace content {

MiniGameContent RedLightGreenLightContent() {
    using Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGame;
    return {RedLightGreenLightMiniGame::kKind,
            RedLightGreenLightMiniGame::Register,
            {{kRedLightGreenLightScenePath, BuildRedLightGreenLightScene}},
            RegisterRedLightGreenLightTemplates};
}

}  // namespace content
