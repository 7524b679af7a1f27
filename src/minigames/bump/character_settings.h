#pragma once
// The tuning of a rider: its speed and turn, the spin of its ball, and its push force with what
// each rider it pushes off adds to it.

#include <memory>
#include <string>

namespace engine {
class AssetReader;
}

namespace Lumoworks::MiniGames::Bump {

class CharacterSettings {
  public:
    float maxMoveSpeed = 7;
    float rotateSpeed = 0;      // degrees per second
    float ballRotateSpeed = 0;  // degrees per unit of drag per second
    float startForceValue = 0;
    float strengthenValue = 0;

    // The asset of that name; nothing (logged) when it is missing.
    static std::shared_ptr<CharacterSettings> Load(const std::string& assetName);
};

void ReadFields(const engine::AssetReader& reader, CharacterSettings& settings);

}  // namespace Lumoworks::MiniGames::Bump
