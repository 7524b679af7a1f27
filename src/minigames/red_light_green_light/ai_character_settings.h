#pragma once
// The tuning of a computer runner: the range of its running speed and the chances of its stop
// and go rolls (percent).

#include <memory>
#include <string>

namespace engine {
class AssetReader;
}

namespace Lumoworks {

class AICharacterSettings {
  public:
    float minSpeed = 4;
    float maxSpeed = 7;
    float stopChance = 70;
    float stopTime = 0.2f;
    float moveChance = 50;

    // The asset of that name; nothing (logged) when it is missing.
    static std::shared_ptr<AICharacterSettings> Load(const std::string& assetName);
};

void ReadFields(const engine::AssetReader& reader, AICharacterSettings& settings);

}  // namespace Lumoworks
