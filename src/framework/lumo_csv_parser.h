#pragma once
// The rows of a "Game Keys" sheet: Type, Data, Platform and Value, one per line after the header.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/io/resources.h"

namespace Lumoworks::Framework {

struct GameKeysData {
    std::string Type;
    std::string Data;
    // Android when the third column names it; iPhone otherwise.
    engine::RuntimePlatform Platform = engine::RuntimePlatform::IPhonePlayer;
    // Carriage returns trimmed from its ends.
    std::string Value;

    bool operator==(const GameKeysData&) const = default;
};

template <class T>
class LumoParser {
  public:
    virtual ~LumoParser() = default;
    virtual T Parse(const engine::TextAssetRef& asset) = 0;
};

// Nothing (logged) when there is no sheet, or it is refused.
class LumoCsvParser : public LumoParser<std::optional<std::vector<GameKeysData>>> {
  public:
    std::optional<std::vector<GameKeysData>> Parse(const engine::TextAssetRef& asset) override;
};

}  // namespace Lumoworks::Framework
