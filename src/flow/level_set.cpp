/*
 * Builds a level set from a JSON asset that holds an id and the asset names of its levels.
 */
#include "flow/level_set.h"

#include "engine/io/resources.h"

namespace Lumoworks::LevelSystem {

std::shared_ptr<LevelSet> LevelSet::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc) return nullptr;
    auto set = std::make_shared<LevelSet>();
    engine::AssetReader reader(*doc, assetName);
    reader.Read("id", set->data.id);
    std::vector<std::string> names;
    reader.Read("levels", names);
    // Names that load no level are skipped, so the set can be shorter than the list.
    for (const auto& name : names)
        if (auto level = BaseLevel::Load(name)) set->AddLevel(level);
    return set;
}

}  // namespace Lumoworks::LevelSystem
