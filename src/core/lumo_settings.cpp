/*
 * Builds the settings object from a JSON resource. Load fetches the document and hands it to
 * FromJson, which copies it field by field through an AssetReader and resolves currency names into
 * loaded assets.
 */
#include "core/lumo_settings.h"

#include "engine/core/log.h"
#include "engine/io/asset_reader.h"

namespace Lumoworks {

// Nothing is cached here: each successful call parses into a new object, and Lumo::Settings is
// what keeps one for reuse.
std::shared_ptr<LumoSettings> LumoSettings::Load(const std::string& resourceName) {
    auto doc = engine::Resources::LoadJson(resourceName);
    if (!doc) return nullptr;
    return std::make_shared<LumoSettings>(FromJson(*doc, resourceName));
}

LumoSettings LumoSettings::FromJson(const nlohmann::json& document, const std::string& assetName) {
    LumoSettings s;
    engine::AssetReader r(document, assetName);
    r.Read("loadingSprite", s.loadingSprite);
    r.Read("loadingColor", s.loadingColor);
    r.ReadList<engine::SceneReference>("permanentScenes", s.permanentScenes,
                                       [](const nlohmann::json& item, auto& out) {
                                           // Checked first because get<std::string>() throws on
                                           // any other JSON type.
                                           if (!item.is_string()) return false;
                                           out.path = item.get<std::string>();
                                           return true;
                                       });
    r.Read("mainScene", s.mainScene);
    r.Read("initialScene", s.initialScene);
    r.Read("gameScene", s.gameScene);
    r.Read("metaScene", s.metaScene);
    r.ReadList<std::shared_ptr<CurrencySystem::CurrencyScriptable>>(
        "currencyScriptables", s.currencyScriptables, [](const nlohmann::json& item, auto& out) {
            if (!item.is_string()) return false;
            out = CurrencySystem::CurrencyScriptable::Load(item.get<std::string>());
            // A name whose currency asset can't be loaded is reported as a failed item, just like
            // an entry that isn't a string.
            return out != nullptr;
        });
    return s;
}

}  // namespace Lumoworks
