/*
 * Decides afresh on each call whether the runner may run, from the round's player and radar, and
 * holds or lifts the finger to match. Only the round reference and the options last between calls.
 */
#include "tools/minigames/red_light_green_light/red_light_green_light_strategy.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"

namespace tools {

namespace rlgl = Lumoworks::MiniGames::RedLightGreenLight;

void RedLightGreenLightStrategy::Play(BotFinger& finger) {
    // While no active round is found, the null carries through the checks below and the finger is
    // lifted.
    if (!round_ || !round_->gameObject()->activeInHierarchy())
        round_ = engine::FindObjectOfType<rlgl::RedLightGreenLightMiniGameHandler>();
    rlgl::RedLightGreenLightMiniGameHandler* round = round_.get();
    rlgl::Player* player = round ? round->SpawnedPlayer() : nullptr;
    rlgl::Radar* doll = round ? round->radar.get() : nullptr;
    const bool racing = player && doll && player->characterState != rlgl::CharacterState::Dead &&
                        player->characterState != rlgl::CharacterState::Success;
    // With a margin of 0.3, 0.5 remaining keeps the finger down and 0.3 lifts it. Running through
    // red skips this comparison, but not the racing check.
    const bool run = racing && (options_.runThroughRed ||
                                doll->RemainingTimeForRunTheRadar() > options_.greenMargin);
    if (!run) return finger.Lift();
    // Low on the screen, where no button is.
    finger.Hold({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.2f});
}

}  // namespace tools
