#pragma once
// Level assets: an id, a repeatable flag and, for scene levels, the level's scene.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/io/asset_reader.h"

namespace Lumoworks::LevelSystem {

class ILevel {
  public:
    virtual ~ILevel() = default;
    virtual const std::string& ID() const = 0;
    virtual bool CanRepeat() const = 0;
};

class BaseLevel : public ILevel {
  public:
    std::string name;  // the asset's name
    std::string kind;  // the "$type" the asset was loaded as
    std::string id;
    bool canRepeat = false;

    const std::string& ID() const override { return id; }
    bool CanRepeat() const override { return canRepeat; }
    const std::string& Kind() const { return kind; }

    // Reads the asset's own fields; subclasses read theirs after the base's.
    virtual void Read(const engine::AssetReader& reader);

    using Factory = std::function<std::shared_ptr<BaseLevel>()>;
    // Level kinds by the "$type" of their asset ("SceneLevel" when absent).
    static void RegisterKind(const std::string& type, Factory factory);
    // The level asset of that name; nothing (logged) when missing or of an unknown kind.
    static std::shared_ptr<BaseLevel> Load(const std::string& assetName);
};

class SceneLevel : public BaseLevel {
  public:
    engine::SceneReference scene;
    std::string defaultTutorialText;

    const engine::SceneReference& Scene() const { return scene; }
    const std::string& DefaultTutorialText() const { return defaultTutorialText; }
    void Read(const engine::AssetReader& reader) override;
};

class PrefabLevel : public BaseLevel {
  public:
    engine::TemplateRef prefab;

    const engine::TemplateRef& Prefab() const { return prefab; }
    void Read(const engine::AssetReader& reader) override;
};

}  // namespace Lumoworks::LevelSystem
