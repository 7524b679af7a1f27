#pragma once
// The settings fields that remote configuration offers and overwrites, by key, in field order.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework {

// The remote key of a settings field; IsJson: the remote value is JSON text.
struct LumoConfigAttribute {
    std::string Id;
    bool IsJson = false;
};

enum class ConfigValueKind { Bool, Int, Float, String, Json };
const char* ToString(ConfigValueKind kind);

// A parsed JSON value, kept apart from plain strings.
struct ConfigJson {
    nlohmann::json document;

    bool operator==(const ConfigJson&) const = default;
};

// A field's value; the alternative follows the key's kind.
using ConfigValue = std::variant<bool, int, float, std::string, ConfigJson>;

struct RemoteConfigKey {
    LumoConfigAttribute attribute;
    std::string fieldName;
    ConfigValueKind kind;
    ConfigValue (*read)(const LumoFrameworkSettings&);
    bool (*write)(LumoFrameworkSettings&, const ConfigValue&);

    const std::string& Id() const { return attribute.Id; }
    ConfigValue Get(const LumoFrameworkSettings& settings) const { return read(settings); }
    // False, with a warning, when the value does not fit the field; the field then keeps its
    // value.
    bool Set(LumoFrameworkSettings& settings, const ConfigValue& value) const;
};

// The 29 keyed fields of LumoFrameworkSettings in declaration order. "ReachLevelEvents" is the
// JSON one: the document {"reachLevelEventData": [{"levelIndex", "ios", "android"}]} made from
// and written into AttributionKeys.ReachLevelEvents.
const std::vector<RemoteConfigKey>& RemoteConfigKeys();

// The entry of a key; null when no field carries it.
const RemoteConfigKey* FindRemoteConfigKey(std::string_view id);

}  // namespace Lumoworks::Framework
