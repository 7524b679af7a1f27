/*
 * Fills a bump level from its asset and registers the kind with the level loader. The factory
 * hands out a blank level, and Read then sets the fields, the base class's first. Tuning is stored
 * in the asset as a name and loaded from it here.
 */
#include "minigames/bump/bump_mini_game.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/asset_reader.h"
#include "minigames/bump/character_settings.h"

namespace Lumoworks::MiniGames::Bump {

void ReadFields(const engine::AssetReader& reader, CharacterSettingsValues& values) {
    std::string settings;
    reader.Read("characterSettings", settings);
    // Without a name the pointer stays null, and the handler then logs an error and uses default
    // tuning.
    if (!settings.empty()) values.characterSettings = CharacterSettings::Load(settings);
    reader.Read("spawnCount", values.spawnCount);
}

void BumpMiniGame::Read(const engine::AssetReader& reader) {
    SceneLevel::Read(reader);
    reader.Read("playerPrefab", playerPrefab);
    reader.Read("aiPrefab", aiPrefab);
    std::string settings;
    reader.Read("playerSettings", settings);
    if (!settings.empty()) playerSettings = CharacterSettings::Load(settings);
    reader.Read("targetCharacterCount", targetCharacterCount);
    reader.Read("aICharacterSettingsValues", aICharacterSettingsValues);
    reader.Read("countDown", countDown);
}

void BumpMiniGame::Register() {
    LevelSystem::BaseLevel::RegisterKind(kKind, [] { return std::make_shared<BumpMiniGame>(); });
}

}  // namespace Lumoworks::MiniGames::Bump
