/*
 * Names a runner's states, of which Dead and Success count as over.
 */
#pragma once

namespace Lumoworks::MiniGames::RedLightGreenLight {

enum class CharacterState { Idle = 0, Moving = 1, Frezee = 2, Dead = 3, Success = 4 };

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
