#pragma once
// The scenes of the build list, as builder functions.

namespace engine {
class Scene;
}

namespace content {

// The bootstrap scene: the publisher framework starts here and hands over to the main scene.
inline constexpr const char* kBootstrapScenePath = "content/scenes/LumoMainScene.scene";
// The scene that holds the scene service and the panels; the scene stack never unloads it.
inline constexpr const char* kMainScenePath = "content/scenes/Main.scene";
inline constexpr const char* kGameScenePath = "content/scenes/GameScene.scene";

// Adds the shared scenes of the game to the build list.
void RegisterScenes();

void BuildBootstrapScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);

// The bootstrap scene's templates.
inline constexpr const char* kUpdatePopupTemplate = "UpdatePopup";
inline constexpr const char* kConsentPopupTemplate = "PopupGDPR";
inline constexpr const char* kFrameworkTemplate = "LumoFramework";
inline constexpr const char* kProgressionAnalyticsTemplate = "ProgressionAnalytics";
void RegisterBootstrapTemplates();
void BuildGameScene(engine::Scene& scene);

}  // namespace content
