#pragma once
// The scenes of the build list, as builder functions.

namespace content {

inline constexpr const char* kGameScenePath = "content/scenes/GameScene.scene";

// Adds every scene of the game to the build list.
void RegisterScenes();

}  // namespace content
