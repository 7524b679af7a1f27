#pragma once
// The body meshes of the player's and the computer's characters.

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace Lumoworks::MiniGames {

class CharacterMeshData {
  public:
    std::vector<std::shared_ptr<engine::Mesh>> playerMeshes;
    std::vector<std::shared_ptr<engine::Mesh>> aiMeshes;

    const std::vector<std::shared_ptr<engine::Mesh>>& PlayerMeshes() const { return playerMeshes; }
    const std::vector<std::shared_ptr<engine::Mesh>>& AIMeshes() const { return aiMeshes; }
};

}  // namespace Lumoworks::MiniGames
