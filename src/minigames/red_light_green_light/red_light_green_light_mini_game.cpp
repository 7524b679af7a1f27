/*
 * Fills the level asset from its reader and registers the kind under which levels of this type are
 * created. Other assets are referred to by name, and each name is resolved to a loaded object
 * while reading.
 */
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/asset_reader.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void ReadFields(const engine::AssetReader& reader, AICharacterDef& def) {
    std::string settings;
    reader.Read("settings", settings);
    // An empty name loads nothing and leaves the settings pointer as it was, null in a new
    // definition.
    if (!settings.empty()) def.settings = AICharacterSettings::Load(settings);
    reader.Read("targetCount", def.targetCount);
}

void RedLightGreenLightMiniGame::Read(const engine::AssetReader& reader) {
    SceneLevel::Read(reader);
    reader.Read("spawnArea", spawnArea);
    reader.Read("aiCount", aiCount);
    std::string colors;
    reader.Read("outfitColorData", colors);
    if (!colors.empty()) {
        outfitColorData = MiniGames::OutfitColorData::Load(colors);
        // Colour data that fails to load is logged but does not stop the reading; the handler
        // checks the pointer before using it.
        if (!outfitColorData)
            engine::Log::Error("Outfit colour data " + colors + " of level " + id + " is missing");
    }
    reader.Read("aICharacterDefs", aICharacterDefs);
    reader.Read("countDown", countDown);
}

void RedLightGreenLightMiniGame::Register() {
    LevelSystem::BaseLevel::RegisterKind(
        kKind, [] { return std::make_shared<RedLightGreenLightMiniGame>(); });
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
