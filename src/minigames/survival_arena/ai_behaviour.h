/*
 * Names three behaviour levels with fixed values from 0 to 2.
 */
#pragma once

namespace Lumoworks::MiniGames::SurvivalArena {

enum class AIBehaviour { Dummy = 0, Regular = 1, Expert = 2 };

}  // namespace Lumoworks::MiniGames::SurvivalArena
