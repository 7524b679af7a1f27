/*
 * Builds a computer runner's tuning from a named JSON asset. Load gives null for a document that
 * is absent or not an object, and AICharacter then falls back to default settings.
 */
#include "minigames/red_light_green_light/ai_character_settings.h"

#include "engine/core/log.h"
#include "engine/io/asset_reader.h"
#include "engine/io/resources.h"

namespace Lumoworks {

std::shared_ptr<AICharacterSettings> AICharacterSettings::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("AI character settings " + assetName + " are missing");
        return nullptr;
    }
    auto settings = std::make_shared<AICharacterSettings>();
    ReadFields(engine::AssetReader(*doc, assetName), *settings);
    return settings;
}

// The two chances are compared with rolls from 0 to 100, so an asset must hold 70 and not 0.7.
void ReadFields(const engine::AssetReader& reader, AICharacterSettings& settings) {
    reader.Read("minSpeed", settings.minSpeed);
    reader.Read("maxSpeed", settings.maxSpeed);
    reader.Read("stopChance", settings.stopChance);
    reader.Read("stopTime", settings.stopTime);
    reader.Read("moveChance", settings.moveChance);
}

}  // namespace Lumoworks
