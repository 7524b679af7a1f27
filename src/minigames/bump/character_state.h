/*
 * Names the states of a rider, each with a fixed number.
 */
#pragma once

namespace Lumoworks::MiniGames::Bump {

enum class CharacterState { Idle = 0, Moving = 1, Dead = 2, Success = 3 };

}  // namespace Lumoworks::MiniGames::Bump
