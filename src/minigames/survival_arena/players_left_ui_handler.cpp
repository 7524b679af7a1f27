/*
 * Writes the count into a child text and shows or hides the whole object by it.
 */
#include "minigames/survival_arena/players_left_ui_handler.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"

namespace Lumoworks::MiniGames::SnatchHelmet {

engine::Text* PlayersLeftUIHandler::PlayersLeftText() {
    if (!playersLeftText) playersLeftText = GetComponentInChildren<engine::Text>(true);
    return playersLeftText.get();
}

void PlayersLeftUIHandler::SetPlayersLeftText(int playersLeft) {
    // A count of 0 hides the object but the text is still written, since the lookup also covers
    // inactive children.
    gameObject()->SetActive(playersLeft > 0);
    if (engine::Text* text = PlayersLeftText())
        text->SetText(fmt::format("Players Left: {}", playersLeft));
}

void PlayersLeftUIHandler::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

}  // namespace Lumoworks::MiniGames::SnatchHelmet
