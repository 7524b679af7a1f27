/*
 * Holds the loading sprite and colour, the scene references and the currencies. Load wraps the
 * result of FromJson in a shared_ptr, and readers then go through the const accessors.
 */
#pragma once
// The game framework's settings asset.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/currency_scriptable.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/io/resources.h"

namespace Lumoworks {

// The fields are public so that FromJson can fill a default-built object. Holders of the
// shared_ptr see the same instance, so a change to a field shows for all of them.
class LumoSettings {
  public:
    engine::SpriteRef loadingSprite;
    engine::Color loadingColor = engine::Color::white();
    std::vector<engine::SceneReference> permanentScenes;
    engine::SceneReference mainScene;
    engine::SceneReference initialScene;
    engine::SceneReference gameScene;
    engine::SceneReference metaScene;
    std::vector<std::shared_ptr<CurrencySystem::CurrencyScriptable>> currencyScriptables;

    // This and the accessors below return references into the object, so keep the settings alive
    // while using them.
    const engine::SpriteRef& LoadingSprite() const { return loadingSprite; }
    const engine::Color& LoadingColor() const { return loadingColor; }
    const std::vector<engine::SceneReference>& PermanentScenes() const { return permanentScenes; }
    const engine::SceneReference& MainScene() const { return mainScene; }
    const engine::SceneReference& InitialScene() const { return initialScene; }
    const engine::SceneReference& GameScene() const { return gameScene; }
    const engine::SceneReference& MetaScene() const { return metaScene; }
    const std::vector<std::shared_ptr<CurrencySystem::CurrencyScriptable>>& CurrencyScriptables()
        const {
        return currencyScriptables;
    }

    // The resource of that name, nothing when there is none. Currencies are named assets.
    static std::shared_ptr<LumoSettings> Load(const std::string& resourceName);
    // Takes an already parsed document, so it can be used without the resource lookup.
    static LumoSettings FromJson(const nlohmann::json& document, const std::string& assetName);
};

}  // namespace Lumoworks
