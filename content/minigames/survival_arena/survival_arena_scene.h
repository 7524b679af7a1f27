#pragma once
// The survival arena's level scene.

namespace engine {
class Scene;
}

namespace Lumoworks::MiniGames::SurvivalArena {
class SurvivalArenaMiniGameHandler;
}

namespace content {

inline constexpr const char* kSurvivalArenaScenePath = "content/scenes/SurvivalArena.scene";

// The floor of tiles with their fences, the fall trigger under it, the obstacle groups, the
// patrol targets, the path grid, the drones' and the cycles' controllers, the cameras and the
// HUD, in the active scene; the round controller that holds them.
Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler* BuildSurvivalArenaLevel();
void BuildSurvivalArenaScene(engine::Scene& scene);

}  // namespace content
