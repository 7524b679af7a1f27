#pragma once
// The scenes of the build list, as builder functions.

namespace engine {
class Scene;
}

namespace content {

// The scene that holds the scene service and the panels; the scene stack never unloads it.
inline constexpr const char* kMainScenePath = "content/scenes/Main.scene";
inline constexpr const char* kGameScenePath = "content/scenes/GameScene.scene";
inline constexpr const char* kRedLightGreenLightScenePath =
    "content/scenes/RedLightGreenLight.scene";

// Adds every scene of the game to the build list.
void RegisterScenes();

void BuildMainScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
void BuildRedLightGreenLightScene(engine::Scene& scene);

}  // namespace content
