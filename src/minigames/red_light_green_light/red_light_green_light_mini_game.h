#pragma once
// The red-light-green-light level asset: the computer runners' spawn area, count, tuning and
// outfit colours, and the level time.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "flow/level.h"
#include "flow/outfit_color_data.h"
#include "minigames/red_light_green_light/ai_character_settings.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

// Tuning for targetCount + 1 consecutive computer runners (one when targetCount is 0 or less).
struct AICharacterDef {
    std::shared_ptr<AICharacterSettings> settings;  // by asset name
    int targetCount = 0;
};

void ReadFields(const engine::AssetReader& reader, AICharacterDef& def);

class RedLightGreenLightMiniGame : public LevelSystem::SceneLevel {
  public:
    static constexpr const char* kKind = "RedLightGreenLightMiniGame";

    engine::Vector3 spawnArea;  // half-extents around the origin; y unused
    int aiCount = 3;
    std::shared_ptr<MiniGames::OutfitColorData> outfitColorData;  // by asset name
    std::vector<AICharacterDef> aICharacterDefs;
    float countDown = 0;  // seconds

    engine::Vector3 SpawnArea() const { return spawnArea; }
    int AICount() const { return aiCount; }
    const std::shared_ptr<MiniGames::OutfitColorData>& OutfitColorData() const {
        return outfitColorData;
    }
    const std::vector<AICharacterDef>& AICharacterDefs() const { return aICharacterDefs; }

    void Read(const engine::AssetReader& reader) override;

    // Makes the kind known to the level loader.
    static void Register();
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
