#pragma once
// The bump level's scene.

namespace engine {
class Scene;
}

namespace Lumoworks::MiniGames::Bump {
class BumpMiniGameHandler;
}

namespace content {

inline constexpr const char* kBumpScenePath = "content/scenes/Bump.scene";

// The platform and its ground meshes, the fall-out trigger, the path grid, the fence, the
// cameras and the mini-game canvas, in the active scene; the round controller that holds them.
Lumoworks::MiniGames::Bump::BumpMiniGameHandler* BuildBumpLevel();
void BuildBumpScene(engine::Scene& scene);

}  // namespace content
