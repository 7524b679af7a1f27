#pragma once
// The settings fields that carry a remote-configuration key, as the product-analytics SDK's
// defaults, as key/text pairs, and written back from the SDK's active values.

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/lumo_framework_settings.h"
#include "framework/lumo_framework_settings_records.h"

namespace Lumoworks::Framework::Config::LumoFrameworkSettingsRemoteConfigExtension {

// Key -> the field's value in field order; the JSON field ("ReachLevelEvents", the current
// reach-level document) as its JSON text.
nlohmann::ordered_json GetConfigValues(const LumoFrameworkSettings& settings);

// Key and the value's text form ("True" / "False" for flags; JSON text for the JSON field), in
// field order.
std::vector<ConfigDetails> GetDefaultConfigDetails(const LumoFrameworkSettings& settings);

// Reads each keyed field's active SDK value on its own. A value that is missing, cannot be read
// as the field's type (numbers are read the same in every locale) or does not fit (an integer
// beyond 32 bits, a number beyond float range, a reach-level value without
// "reachLevelEventData") leaves that field unchanged, with a warning; the rest go on.
void SetConfigValues(LumoFrameworkSettings& settings);

// The ".pso" store of the whole record, with log lines around it. Load: false when there is no
// stored file.
bool SaveFrameworkSettings(const LumoFrameworkSettings& settings);
bool LoadFrameworkSettings(LumoFrameworkSettings& settings);

}  // namespace Lumoworks::Framework::Config::LumoFrameworkSettingsRemoteConfigExtension
