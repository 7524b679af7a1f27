#pragma once
// The bump level asset: the rider templates, the player's tuning, the computer riders by tuning
// and count, the number of riders left that wins, and the level time.

#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "flow/level.h"

namespace Lumoworks::MiniGames::Bump {

class CharacterSettings;

// spawnCount computer riders with the same tuning.
struct CharacterSettingsValues {
    std::shared_ptr<CharacterSettings> characterSettings;  // by asset name
    int spawnCount = 0;
};

void ReadFields(const engine::AssetReader& reader, CharacterSettingsValues& values);

class BumpMiniGame : public LevelSystem::SceneLevel {
  public:
    static constexpr const char* kKind = "BumpMiniGame";

    engine::TemplateRef playerPrefab;                   // a Player
    engine::TemplateRef aiPrefab;                       // an AIEnemy
    std::shared_ptr<CharacterSettings> playerSettings;  // by asset name
    int targetCharacterCount = 0;
    std::vector<CharacterSettingsValues> aICharacterSettingsValues;
    int countDown = 0;  // seconds

    void Read(const engine::AssetReader& reader) override;

    // Makes the kind known to the level loader.
    static void Register();
};

}  // namespace Lumoworks::MiniGames::Bump
