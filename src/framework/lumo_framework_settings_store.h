#pragma once
// The framework settings as plain JSON (known fields only), and their ".pso" store in the
// persistent data folder.

#include <nlohmann/json.hpp>

#include "framework/lumo_framework_settings.h"
#include "framework/lumo_framework_settings_records.h"

namespace Lumoworks::Framework {

// Whether a read takes the secret fields (ProgressionAnalyticsKeys, AttributionKeys.AppToken).
enum class SecretFields { Read, Skip };

// Reads the members of a JSON object that name known fields; unknown members are ignored and
// a member of the wrong type keeps the field's value, with a warning naming the field.
// False, touching nothing, when the document is not an object.
bool ReadFrameworkSettings(const nlohmann::json& document, LumoFrameworkSettings& settings,
                           SecretFields secrets);

// Every field except the secret ones; asset references by name.
nlohmann::json WriteFrameworkSettings(const LumoFrameworkSettings& settings);

// The reach-level document; false, touching nothing, when it is not an object with the array
// "reachLevelEventData".
bool ReadReachLevelEventsData(const nlohmann::json& document, ReachLevelEventsData& data);
nlohmann::json WriteReachLevelEventsData(const ReachLevelEventsData& data);

// The store file: persistent data folder + "/" + the asset's name + ".pso", holding "LFS1",
// the JSON length (4 bytes, little-endian) and the JSON text. Secret fields are never stored,
// and a load leaves them as they are.
namespace LumoFrameworkSettingsExtension {

bool SaveFrameworkSettings(const LumoFrameworkSettings& settings);
// False when the file does not exist, or (logged, record unchanged) cannot be read.
bool LoadFrameworkSettings(LumoFrameworkSettings& settings);

}  // namespace LumoFrameworkSettingsExtension

}  // namespace Lumoworks::Framework
