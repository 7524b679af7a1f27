/*
 * Runs the registration steps of all the content in one fixed sequence. Templates go in ahead of
 * the scenes, so a scene builder that looks a template up by name finds it there.
 */
#include "content/content.h"

#include "content/currency_templates.h"
#include "content/popup_templates.h"
#include "content/red_light_green_light_templates.h"
#include "content/scenes.h"
#include "content/tutorial_templates.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"

namespace content {

void RegisterContent() {
    RegisterCurrencyTemplates();
    RegisterPopupTemplates();
    RegisterRedLightGreenLightTemplates();
    Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGame::Register();
    RegisterTutorialTemplates();
    RegisterBootstrapTemplates();
    RegisterScenes();
}

}  // namespace content
