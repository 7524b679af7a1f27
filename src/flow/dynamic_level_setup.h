#pragma once
// The active level set: built from a JSON list of level ids over a pool of level assets, with an
// editor-made fallback set.

#include <map>
#include <memory>
#include <string>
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
    std::map<std::string, std::shared_ptr<BaseLevel>>* LevelDictionary();
    void GenerateLevelSet();

    std::shared_ptr<LevelSetData> generatedLevelSet;
    std::map<std::string, std::shared_ptr<BaseLevel>> _levelDictionary;
};

}  // namespace Lumoworks::LevelSystem
