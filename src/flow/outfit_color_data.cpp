/*
 * Reads the player and computer outfit colours from a JSON asset. Load fetches the document and
 * FromJson fills both lists, passing their entries through ReadColor.
 */
#include "flow/outfit_color_data.h"

#include "engine/io/asset_reader.h"
#include "engine/io/json_number.h"
#include "engine/io/resources.h"

namespace Lumoworks::MiniGames {

namespace {

bool ReadColor(const nlohmann::json& item, engine::Color& out) {
    if (!item.is_array() || item.size() < 3 || item.size() > 4) return false;
    // Alpha starts at 1 and is overwritten only by a fourth number, so [1, 0.5, 0] becomes (1,
    // 0.5, 0, 1).
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < item.size(); ++i) {
        auto n = engine::json_number::Float(item[i]);
        // One component that is not a usable number rejects the whole colour and leaves out
        // unchanged.
        if (!n) return false;
        c[i] = *n;
    }
    out = engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

}  // namespace

std::shared_ptr<OutfitColorData> OutfitColorData::Load(const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    if (!doc) return nullptr;
    return std::make_shared<OutfitColorData>(FromJson(*doc, assetName));
}

OutfitColorData OutfitColorData::FromJson(const nlohmann::json& document,
                                          const std::string& assetName) {
    OutfitColorData data;
    engine::AssetReader r(document, assetName);
    r.ReadList<engine::Color>("playerColors", data.playerColors, ReadColor);
    r.ReadList<engine::Color>("aiColors", data.aiColors, ReadColor);
    return data;
}

}  // namespace Lumoworks::MiniGames
