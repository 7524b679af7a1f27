/*
 * Holds an id and the levels that belong to it, in the order they were added. The set forwards its
 * calls to one data object, so changes made through either are seen by both.
 */
#pragma once
// Ordered lists of levels.

#include <memory>
#include <string>
#include <vector>

#include "flow/level.h"

namespace Lumoworks::LevelSystem {

class LevelSetData {
  public:
    std::string id;
    std::vector<std::shared_ptr<BaseLevel>> levels;

    const std::string& ID() const { return id; }
    const std::vector<std::shared_ptr<BaseLevel>>& Levels() const { return levels; }
    void SetID(std::string newID) { id = std::move(newID); }
    // Neither null nor a repeated level is filtered here; LevelSet::Load drops the nulls before it
    // adds.
    void AddLevel(std::shared_ptr<BaseLevel> level) { levels.push_back(std::move(level)); }
    // Keeps the id and gives up only this list's share of each level.
    void ClearLevels() { levels.clear(); }
};

// The settings asset of a level set: {"id": "...", "levels": ["LevelAsset", ...]}.
class LevelSet {
  public:
    LevelSetData data;

    LevelSetData& Data() { return data; }
    const std::string& ID() const { return data.ID(); }
    const std::vector<std::shared_ptr<BaseLevel>>& Levels() const { return data.Levels(); }
    void AddLevel(std::shared_ptr<BaseLevel> level) { data.AddLevel(std::move(level)); }
    void ClearLevels() { data.ClearLevels(); }

    static std::shared_ptr<LevelSet> Load(const std::string& assetName);
};

}  // namespace Lumoworks::LevelSystem
