/*
 * Two states for a contestant: Idle while alive, then Dead.
 */
#pragma once

namespace Lumoworks::MiniGames::SurvivalArena {

enum class PlayerState { Idle = 0, Dead = 1 };

}  // namespace Lumoworks::MiniGames::SurvivalArena
