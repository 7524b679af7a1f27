/*
 * Creates level objects from JSON assets through a table of factories keyed by type name. Load
 * picks the factory, fills in the name and kind, then lets the virtual Read fetch the fields of
 * the concrete level.
 */
#include "flow/level.h"

#include <map>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "flow/mini_game_level.h"

namespace Lumoworks::LevelSystem {

namespace {

// A function-local static is built on first use, so RegisterKind also works when called during
// another file's static initialisation.
std::map<std::string, BaseLevel::Factory>& Kinds() {
    static std::map<std::string, BaseLevel::Factory> kinds = {
        {"SceneLevel", [] { return std::make_shared<SceneLevel>(); }},
        {"PrefabLevel", [] { return std::make_shared<PrefabLevel>(); }},
        {"MiniGameLevel", [] { return std::make_shared<MiniGame::MiniGameLevel>(); }},
    };
    return kinds;
}

}  // namespace

void BaseLevel::Read(const engine::AssetReader& reader) {
    reader.Read("id", id);
    reader.Read("canRepeat", canRepeat);
}

void SceneLevel::Read(const engine::AssetReader& reader) {
    BaseLevel::Read(reader);
    reader.Read("scene", scene);
    reader.Read("defaultTutorialText", defaultTutorialText);
}

void PrefabLevel::Read(const engine::AssetReader& reader) {
    BaseLevel::Read(reader);
    reader.Read("prefab", prefab);
}

void BaseLevel::RegisterKind(const std::string& type, Factory factory) {
    // Registering a name again replaces its factory, the built-in kinds included; levels already
    // loaded are unaffected.
    Kinds()[type] = std::move(factory);
}

std::shared_ptr<BaseLevel> BaseLevel::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("Level asset " + assetName + " is missing");
        return nullptr;
    }
    std::string type = "SceneLevel";
    engine::AssetReader reader(*doc, assetName);
    reader.Read("$type", type);
    auto kind = Kinds().find(type);
    if (kind == Kinds().end()) {
        engine::Log::Error("Level asset " + assetName + " is of an unknown kind " + type);
        return nullptr;
    }
    // The factory must return a level, as the next lines write into it at once.
    auto level = kind->second();
    level->name = assetName;
    level->kind = type;
    level->Read(reader);
    return level;
}

}  // namespace Lumoworks::LevelSystem
