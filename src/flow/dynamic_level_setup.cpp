/*
 * Turns a JSON list of level ids into a playable level set, looking each id up in a pool of loaded
 * levels. Every LevelSet() call empties and refills the same generated set, so a pointer from an
 * earlier call sees the new content. An empty generated set is the signal to use the fallback
 * list, which is why the failures on the way just log and return.
 */
#include "flow/dynamic_level_setup.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace Lumoworks::LevelSystem {

using nlohmann::json;

std::shared_ptr<DynamicLevelSetup> DynamicLevelSetup::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc) return nullptr;
    auto setup = std::make_shared<DynamicLevelSetup>();
    setup->name = assetName;
    engine::AssetReader reader(*doc, assetName);
    reader.Read("levelSetupJson", setup->levelSetupJson);
    std::string fallback;
    reader.Read("fallbackList", fallback);
    if (!fallback.empty()) setup->fallbackList = LevelSet::Load(fallback);
    std::vector<std::string> pool;
    reader.Read("levelPool", pool);
    // A level that fails to load still takes a slot, as a null pointer; LevelDictionary() skips
    // such slots.
    for (const auto& levelName : pool)
        setup->levelPool.push_back(BaseLevel::Load(levelName));
    reader.Read("saveName", setup->saveName);
    reader.Read("fileToLoad", setup->fileToLoad);
    reader.Read("jsonFolder", setup->jsonFolder);
    reader.Read("levelFolders", setup->levelFolders);
    reader.Read("readOnly", setup->readOnly);
    return setup;
}

std::shared_ptr<DynamicLevelSetup> DynamicLevelSetup::Clone() const {
    auto copy = std::make_shared<DynamicLevelSetup>(*this);
    // The member-wise copy shares the generated set's pointer; without this reset, generating in
    // the copy would clear and refill the original's set too.
    copy->generatedLevelSet.reset();
    copy->_levelDictionary.clear();
    return copy;
}

std::optional<std::vector<DynamicLevelSetup::IDContainer>> DynamicLevelSetup::ReadLevelIdsLeniently(
    std::string_view json) {
    if (json.empty()) return std::nullopt;
    constexpr std::string_view kDropped = "{}[]\"";
    std::string text;
    for (char c : json)
        if (kDropped.find(c) == std::string_view::npos &&
            !std::isspace(static_cast<unsigned char>(c)))
            text += c;
    std::vector<IDContainer> ids;
    // The <= lets the text after the last comma, even an empty one, count as a piece. For
    // "id:a,id:b" the pieces start at 0 and 5; the next start, 10, is past the size 9 and ends the
    // loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        const size_t colon = piece.find(':');
        const bool twoParts =
            colon != std::string_view::npos && piece.find(':', colon + 1) == std::string_view::npos;
        if (twoParts && piece.substr(0, colon) == "id")
            ids.push_back({std::string(piece.substr(colon + 1))});
        start = end + 1;
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::map<std::string, std::shared_ptr<BaseLevel>>* DynamicLevelSetup::LevelDictionary() {
    if (levelPool.empty()) return nullptr;
    // The map is filled once and then kept, so levels added to the pool after that are not found
    // through it.
    if (_levelDictionary.empty()) {
        for (const auto& level : levelPool) {
            if (!level) continue;  // an empty slot of the pool
            // emplace does not overwrite: when two pool levels have the same id, the earlier one
            // is kept.
            _levelDictionary.emplace(level->ID(), level);
        }
    }
    return _levelDictionary.empty() ? nullptr : &_levelDictionary;
}

void DynamicLevelSetup::GenerateLevelSet() {
    if (!generatedLevelSet) generatedLevelSet = std::make_shared<LevelSetData>();
    // Clearing comes before the checks so that each early return leaves an empty set and not the
    // previous list's levels.
    generatedLevelSet->ClearLevels();

    auto* dictionary = LevelDictionary();
    if (!dictionary) {
        engine::Log::Warning("Level dictionary is empty. Using Fallback level list.");
        return;
    }
    if (levelSetupJson.empty() || levelSetupJson == kNoLevelSetupJson) {
        engine::Log::Info("No level list is set. Using Fallback level list.");
        return;
    }
    std::vector<IDContainer> list;
    try {
        json doc = json::parse(levelSetupJson);
        // Thrown errors land in the same catch as parse errors, so one malformed entry rejects the
        // whole list, while a null entry is only skipped.
        if (!doc.is_array()) throw std::runtime_error("the level list is not a JSON array");
        for (const auto& entry : doc) {
            if (entry.is_null()) continue;
            if (!entry.is_object()) throw std::runtime_error("a level list entry is not an object");
            IDContainer container;
            if (auto it = entry.find("id"); it != entry.end()) {
                // A number is taken as its JSON text, so {"id": 12} finds the level whose ID is
                // "12". A missing id or one of another type stays empty and is dropped during the
                // lookup.
                if (it->is_string())
                    container.id = it->get<std::string>();
                else if (it->is_number())
                    container.id = it->dump();
            }
            list.push_back(container);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        engine::Log::Error(
            "Specified string is not a valid JSON string that defines a level set, switching to "
            "fallback level set.");
        return;
    }
    if (list.empty()) {
        engine::Log::Error("Deserialized list is empty, switching to fallback level set.");
        return;
    }

    std::set<std::string> taken;
    std::vector<std::string> order;
    for (const auto& entry : list) {
        // A repeated id counts once, at its first place; the list, not the pool, decides the
        // order.
        if (taken.count(entry.id)) continue;
        auto it = dictionary->find(entry.id);
        if (it == dictionary->end() || !it->second || entry.id.empty()) continue;
        generatedLevelSet->AddLevel(it->second);
        taken.insert(entry.id);
        order.push_back(entry.id);
    }
    // Taken ids 3 and 7 give "generated_3-7"; unknown ids leave no trace in it.
    std::string id = "generated_";
    for (size_t i = 0; i < order.size(); ++i)
        id += (i ? "-" : "") + order[i];
    generatedLevelSet->SetID(id);
    if (order.empty())
        engine::Log::Warning(
            "There are no levels with IDs that matches the JSON definition. Switching to fallback "
            "level set.");
}

LevelSetData* DynamicLevelSetup::LevelSet() {
    GenerateLevelSet();
    if (!generatedLevelSet->Levels().empty()) return generatedLevelSet.get();
    // Callers must expect null: there may be neither a generated level nor a fallback list.
    return fallbackList ? &fallbackList->Data() : nullptr;
}

}  // namespace Lumoworks::LevelSystem
