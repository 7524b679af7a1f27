/*
 * Builds a rider's tuning from a named JSON asset. Load returns null when the document is absent
 * or is not an object, so callers must check the result; otherwise ReadFields fills a
 * default-constructed object.
 */
#include "minigames/bump/character_settings.h"

#include "engine/core/log.h"
#include "engine/io/asset_reader.h"
#include "engine/io/resources.h"

namespace Lumoworks::MiniGames::Bump {

std::shared_ptr<CharacterSettings> CharacterSettings::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("Character settings " + assetName + " are missing");
        return nullptr;
    }
    auto settings = std::make_shared<CharacterSettings>();
    ReadFields(engine::AssetReader(*doc, assetName), *settings);
    return settings;
}

// The keys are the asset's own spelling, so renaming a member must leave its key alone, and a new
// tunable needs a line here.
void ReadFields(const engine::AssetReader& reader, CharacterSettings& settings) {
    reader.Read("maxMoveSpeed", settings.maxMoveSpeed);
    reader.Read("rotateSpeed", settings.rotateSpeed);
    reader.Read("ballRotateSpeed", settings.ballRotateSpeed);
    reader.Read("startForceValue", settings.startForceValue);
    reader.Read("strengthenValue", settings.strengthenValue);
}

}  // namespace Lumoworks::MiniGames::Bump
