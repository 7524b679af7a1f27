/*
 * Fills in the mediation SDK's configuration from the framework settings. Values in each network's
 * settings can act as placeholders: FindField matches them against a fixed table of names, and
 * ValueOf reads the settings member through the stored member pointer. The result is built in a
 * fresh map per network, so a key can be dropped without disturbing the loop.
 */
#include "framework/ads/lumo_framework_ad_unit_setter.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/lumo_framework_settings.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

namespace {

using PlatformField = LumoPlatformSpecificString LumoFrameworkSettings::*;
using TextField = std::string LumoFrameworkSettings::*;

// Pairs a placeholder name with the settings member it stands for. The variant tells per-platform
// ids, read through Value(), from plain strings, read as they are.
struct NetworkIdField {
    std::string_view name;
    std::variant<PlatformField, TextField> field;
};

// The only fields a network's settings may name.
const NetworkIdField kNetworkIdFields[] = {
    {"networkAAppId", &LumoFrameworkSettings::networkAAppId},
    {"networkAAppSignature", &LumoFrameworkSettings::networkAAppSignature},
    {"networkBAppId", &LumoFrameworkSettings::networkBAppId},
    {"networkCAppId", &LumoFrameworkSettings::networkCAppId},
    {"networkDAppId", &LumoFrameworkSettings::networkDAppId},
    {"networkEAppId", &LumoFrameworkSettings::networkEAppId},
    {"networkEDistributionId", &LumoFrameworkSettings::networkEDistributionId},
    {"networkFAppId", &LumoFrameworkSettings::networkFAppId},
    {"networkGAppId", &LumoFrameworkSettings::networkGAppId},
    {"networkGUserId", &LumoFrameworkSettings::networkGUserId},
    {"networkHAppId", &LumoFrameworkSettings::networkHAppId},
    {"networkIAppKey", &LumoFrameworkSettings::networkIAppKey},
    {"networkJAccountId", &LumoFrameworkSettings::networkJAccountId},
    {"networkKAppId", &LumoFrameworkSettings::networkKAppId},
};

// Matches the whole name, case included; the pointer refers to the static table and stays valid.
// Null means an ordinary value, which the caller keeps.
const NetworkIdField* FindField(std::string_view name) {
    for (const auto& entry : kNetworkIdFields)
        if (entry.name == name) return &entry;
    return nullptr;
}

// The field's value for the running platform; nothing when it holds none.
std::optional<std::string> ValueOf(const LumoFrameworkSettings& settings,
                                   const NetworkIdField& entry) {
    const std::string& value = std::holds_alternative<PlatformField>(entry.field)
                                   ? (settings.*std::get<PlatformField>(entry.field)).Value()
                                   : settings.*std::get<TextField>(entry.field);
    // An empty id counts as absent, so the caller leaves the key out rather than passing on an
    // empty string.
    if (value.empty()) return std::nullopt;
    return value;
}

}  // namespace

void LumoFrameworkAdUnitSetter::OnSdkConfiguration(sdk::MediationConfiguration& configuration) {
    const std::shared_ptr<LumoFrameworkSettings> settings = LumoFrameworkSettings::Load();
    if (!settings) {
        LumoLog::LogE(TAG, "No framework settings; the ad SDK configuration is left as it is.");
        return;
    }
    // Without ad unit details the configuration keeps the ad unit it came with.
    if (settings->AdUnitDetails)
        configuration.adUnitId = settings->AdUnitDetails->InterstitialAdUnit.Value();
    for (auto& network : configuration.mediatedNetworks) {
        std::map<std::string, std::string> completed;
        for (const auto& [key, value] : network.configuration) {
            // The value is looked up, not the key: "appId" with the value "networkBAppId" receives
            // that setting's content, while "appId" with the value "123" passes through unchanged.
            // A replacement is not looked up again.
            const NetworkIdField* field = FindField(value);
            if (!field) {
                completed[key] = value;
                continue;
            }
            if (std::optional<std::string> id = ValueOf(*settings, *field)) completed[key] = *id;
        }
        network.configuration = std::move(completed);
    }
}

}  // namespace Lumoworks::Framework::Ads
