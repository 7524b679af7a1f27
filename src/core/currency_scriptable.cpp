/*
 * Builds a currency definition from a JSON asset: Load fetches the document by name, FromJson
 * copies its entries into a fresh value, and Load puts that value under shared ownership.
 */
#include "core/currency_scriptable.h"

#include "engine/io/asset_reader.h"

namespace Lumoworks::CurrencySystem {

std::shared_ptr<CurrencyScriptable> CurrencyScriptable::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc) return nullptr;
    return std::make_shared<CurrencyScriptable>(FromJson(*doc, assetName));
}

CurrencyScriptable CurrencyScriptable::FromJson(const nlohmann::json& document,
                                                const std::string& assetName) {
    CurrencyScriptable c;
    // The name comes from the caller, not from an entry of the document.
    c.name = assetName;
    engine::AssetReader r(document, assetName);
    // These strings must match the asset's keys exactly, "willAbbrivate" included.
    r.Read("key", c.key);
    r.Read("icon", c.icon);
    r.Read("lumoPiece", c.lumoPiece);
    r.Read("willAbbrivate", c.willAbbrivate);
    r.Read("willFormat", c.willFormat);
    r.Read("specialFormat", c.specialFormat);
    r.Read("willTrackLumoFlow", c.willTrackLumoFlow);
    r.Read("lumoPerPoint", c.lumoPerPoint);
    r.Read("maxLumoAmount", c.maxLumoAmount);
    return c;
}

}  // namespace Lumoworks::CurrencySystem
