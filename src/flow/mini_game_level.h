#pragma once
// The level asset of a level that chains mini-games in one scene: the scene and the order of the
// mini-game ids to play in it.

#include <vector>

#include "engine/core/scene.h"
#include "flow/level.h"

namespace Lumoworks::LevelSystem::MiniGame {

class MiniGameLevel : public BaseLevel {
  public:
    int miniGameType = 0;
    engine::SceneReference miniGameScene;
    std::vector<int> miniGameOrder;

    int MiniGameType() const { return miniGameType; }
    const engine::SceneReference& MiniGameScene() const { return miniGameScene; }
    const std::vector<int>& MiniGameOrder() const { return miniGameOrder; }
    void Read(const engine::AssetReader& reader) override;
};

}  // namespace Lumoworks::LevelSystem::MiniGame
