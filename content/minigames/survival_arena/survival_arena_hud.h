#pragma once
// The survival arena's HUD on the mini-game canvas.

namespace Lumoworks::MiniGames::SurvivalArena {
class SurvivalArenaMiniGameHandler;
}

namespace content {

// The steering touch zone over the whole screen, under the cycle pips, the players-left text and
// the start countdown.
void BuildSurvivalArenaHud(
    Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler& handler);

}  // namespace content
