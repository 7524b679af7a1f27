#pragma once
// The active level set: built from a JSON list of level ids over a pool of level assets, with an
// editor-made fallback set.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/level_set.h"

namespace Lumoworks::LevelSystem {

class DynamicLevelSetup {
  public:
    struct IDContainer {
        std::string id;
    };

    // The settings' default list: none, the fallback list is played.
    static constexpr const char* kNoLevelSetupJson = "default";

    std::string name;  // the asset's name
    std::string levelSetupJson;
    std::shared_ptr<LevelSet> fallbackList;
    std::vector<std::shared_ptr<BaseLevel>> levelPool;
    // Editor-side fields; the running game does not read them.
    std::string saveName;
    std::string fileToLoad;
    std::string jsonFolder;
    std::vector<std::string> levelFolders;
    bool readOnly = true;

    // Regenerates the set from the JSON; the fallback list's data when nothing was taken.
    LevelSetData* LevelSet();
    void SetLevelSetupJson(std::string newLevelSetupJson) {
        levelSetupJson = std::move(newLevelSetupJson);
    }

    static std::shared_ptr<DynamicLevelSetup> Load(const std::string& assetName);
    // A copy for play: shares the level assets, not the generated set or the id map.
    std::shared_ptr<DynamicLevelSetup> Clone() const;

  private:
    friend struct DynamicLevelSetupTestAccess;

    // A lenient reading of the level list, unused by the game: without braces, brackets, double
    // quotes and white space, each ","-separated piece of exactly the form id:<value> gives an
    // entry. Nothing for an empty text or when no piece is of that form.
    static std::optional<std::vector<IDContainer>> ReadLevelIdsLeniently(std::string_view json);

    std::map<std::string, std::shared_ptr<BaseLevel>>* LevelDictionary();
    void GenerateLevelSet();

    std::shared_ptr<LevelSetData> generatedLevelSet;
    std::map<std::string, std::shared_ptr<BaseLevel>> _levelDictionary;
};

}  // namespace Lumoworks::LevelSystem
