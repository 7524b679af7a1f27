#pragma once
// Whether a mini-game or step end may ask for an interstitial: past the first level, or in it
// when the settings allow.

namespace Lumoworks::LevelSystem::MiniGame {

bool IsAdAllowed();

}  // namespace Lumoworks::LevelSystem::MiniGame
