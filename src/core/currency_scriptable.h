#pragma once
// The definition asset of one currency.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/template.h"
#include "engine/io/resources.h"

namespace Lumoworks::CurrencySystem {

struct CurrencyScriptable {
    std::string name;  // the asset's name
    std::string key;   // the currency's name and the tail of its save key
    engine::SpriteRef icon;
    engine::TemplateRef lumoPiece;  // the flying piece of this currency
    bool willAbbrivate = false;
    bool willFormat = false;
    std::string specialFormat;
    bool willTrackLumoFlow = true;
    double lumoPerPoint = 10;
    uint32_t maxLumoAmount = 50;

    // The asset of that name, nothing when there is none.
    static std::shared_ptr<CurrencyScriptable> Load(const std::string& assetName);
    static CurrencyScriptable FromJson(const nlohmann::json& document,
                                       const std::string& assetName);
};

}  // namespace Lumoworks::CurrencySystem
