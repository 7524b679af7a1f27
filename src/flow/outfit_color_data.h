#pragma once
// The outfit colours of the player's and the computer's characters.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Lumoworks::MiniGames {

class OutfitColorData {
  public:
    std::vector<engine::Color> playerColors;
    std::vector<engine::Color> aiColors;

    const std::vector<engine::Color>& PlayerColors() const { return playerColors; }
    const std::vector<engine::Color>& AiColors() const { return aiColors; }

    // The asset of that name, nothing when there is none.
    static std::shared_ptr<OutfitColorData> Load(const std::string& assetName);
    // Colours are [r, g, b] or [r, g, b, a].
    static OutfitColorData FromJson(const nlohmann::json& document, const std::string& assetName);
};

}  // namespace Lumoworks::MiniGames
