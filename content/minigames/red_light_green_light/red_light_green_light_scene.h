#pragma once
// The red-light-green-light level's scene.

#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {
struct RadarActivationTimeSetting;
class RedLightGreenLightMiniGameHandler;
}  // namespace Lumoworks::MiniGames::RedLightGreenLight

namespace content {

inline constexpr const char* kRedLightGreenLightScenePath =
    "content/scenes/RedLightGreenLight.scene";

// What may differ from the level the game plays: the defaults are the game's.
struct RedLightGreenLightSceneOptions {
    // Half the track's width between its walls; the finish line spans it.
    float trackHalfWidth = 8;
    // The turrets in front of the doll, across the track.
    std::vector<float> turretXs{-6, -2.5f, 2.5f, 6};
    // The doll's timing; the RedLightGreenLightTiming asset when empty.
    std::shared_ptr<Lumoworks::MiniGames::RedLightGreenLight::RadarActivationTimeSetting> timing;
};

// The track, the doll with its turrets, the cameras and the mini-game canvas, in the active
// scene; the round controller that holds them.
Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGameHandler*
BuildRedLightGreenLightLevel(const RedLightGreenLightSceneOptions& options);
void BuildRedLightGreenLightScene(engine::Scene& scene);

}  // namespace content
