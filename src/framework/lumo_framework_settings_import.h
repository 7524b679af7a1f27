#pragma once
// What the "Game Keys" import looks for in a sheet, and how its result goes back into the
// settings asset's document.
//
// Rows are picked by a marker contained in Type, a word contained in Data, and Platform ("Android"
// in the third column, iPhone otherwise); a looked-up field with no matching row gets no string.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::SettingsImport {

// Type markers: the names of the SDK stand-ins, and one per mediated ad network.
inline constexpr const char* kAdUnits = "MediationAdUnit";  // Banner, Interstitial, Rewarded
inline constexpr const char* kTestAdUnits =
    "MediationTestAdUnit";                                      // Banner, Interstitial, Rewarded
inline constexpr const char* kAdsApplication = "MediationApp";  // the ad SDK's application id
inline constexpr const char* kHeaderBidding = "HeaderBidding";  // App ID, Banner, Interstitial
inline constexpr const char* kProgressionAnalytics =
    "ProgressionAnalytics";  // Game Key, Secret Key
// Data "lumoevent_<name>" gives a reach-level token, "appopen_<name>" a day token.
inline constexpr const char* kAttribution = "Attribution";
inline constexpr const char* kReachLevelPrefix = "lumoevent_";
inline constexpr const char* kReachDayPrefix = "appopen_";

// One kind of sheet row: its Type marker, the word its Data holds ("" for any) and the field it
// fills; the tool's help prints these.
struct SheetMarker {
    std::string type;
    std::string data;
    std::string fills;
};
const std::vector<SheetMarker>& SheetMarkers();

// Writes the members the import fills (ad units, network ids, bidding and progression keys, the
// reach-level and day events, the ads application id) from the settings into the document; every
// other member of the document stays as it is, in its place.
void WriteImportedFields(const LumoFrameworkSettings& settings, nlohmann::ordered_json& document);

}  // namespace Lumoworks::Framework::SettingsImport
