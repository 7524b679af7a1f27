/*
 * Turns the rows of the keys sheet into settings fields and copies those fields back into the
 * asset's JSON document. ParseFromCsv has the whole sheet parsed first, then runs the parse
 * methods over the same rows; they find their values through the lookup helpers, where the first
 * matching row wins. The table of network ids drives the import, the marker list and the
 * write-back alike, so an entry added there reaches all three. WriteImportedFields runs
 * separately, on settings that are already filled.
 */
#include "framework/lumo_framework_settings_import.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <variant>

#include "framework/lumo_csv_parser.h"
#include "framework/lumo_framework_settings_store.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework::SettingsImport {

namespace {

using S = LumoFrameworkSettings;
using Rows = std::vector<GameKeysData>;
using engine::RuntimePlatform;
using PlatformField = LumoPlatformSpecificString S::*;
using TextField = std::string S::*;

constexpr const char* TAG = "LumoFrameworkSettings";

// One looked-up id. fieldName is also the JSON key that WriteImportedFields reads from the store's
// output, so it must be spelled as WriteFrameworkSettings writes it.
struct NetworkId {
    const char* type;
    const char* data;
    const char* fieldName;
    // The alternative held here chooses the lookup in ParseMediationSettings: FindPerPlatform for
    // the first, FindValue for the second.
    std::variant<PlatformField, TextField> field;
};

// A per-platform id comes from the iPhone and the Android row, a plain one from the first row.
const NetworkId kNetworkIds[] = {
    {"NetworkA", "App ID", "networkAAppId", &S::networkAAppId},
    {"NetworkA", "App Signature", "networkAAppSignature", &S::networkAAppSignature},
    {"NetworkB", "", "networkBAppId", &S::networkBAppId},
    {"NetworkC", "", "networkCAppId", &S::networkCAppId},
    {"NetworkD", "", "networkDAppId", &S::networkDAppId},
    {"NetworkE", "App ID", "networkEAppId", &S::networkEAppId},
    {"NetworkE", "Distribution ID", "networkEDistributionId", &S::networkEDistributionId},
    {"NetworkF", "", "networkFAppId", &S::networkFAppId},
    {"NetworkG", "App ID", "networkGAppId", &S::networkGAppId},
    {"NetworkG", "User ID", "networkGUserId", &S::networkGUserId},
    {"NetworkH", "", "networkHAppId", &S::networkHAppId},
    {"NetworkI", "App Key", "networkIAppKey", &S::networkIAppKey},
    {"NetworkJ", "Account ID", "networkJAccountId", &S::networkJAccountId},
    {"NetworkK", "", "networkKAppId", &S::networkKAppId},
};

// Case-sensitive. An empty part is found in every text, which is what lets "" stand for any Data.
bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// A null platform accepts rows of both platforms. The result points into rows, so it is valid only
// while that vector lives unchanged. Because Type is matched by containment, no marker may be part
// of another one: "MediationAdUnit" does not occur in "MediationTestAdUnit", so the two sets stay
// apart.
const GameKeysData* FindRow(const Rows& rows, std::string_view type, std::string_view word,
                            const RuntimePlatform* platform) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const GameKeysData& r) {
        return Contains(r.Type, type) && Contains(r.Data, word) &&
               (!platform || r.Platform == *platform);
    });
    return row == rows.end() ? nullptr : &*row;
}

// Takes the topmost match whatever its platform: with an iPhone row above an Android row, the
// iPhone value is used.
std::string FindValue(const Rows& rows, std::string_view type, std::string_view word) {
    const GameKeysData* row = FindRow(rows, type, word, nullptr);
    return row ? row->Value : std::string();
}

LumoPlatformSpecificString FindPerPlatform(const Rows& rows, std::string_view type,
                                           std::string_view word) {
    LumoPlatformSpecificString value;
    // Each platform is searched on its own, so one missing row leaves just that platform's string
    // unset.
    for (RuntimePlatform platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android})
        if (const GameKeysData* row = FindRow(rows, type, word, &platform))
            value.SetValue(row->Value, platform);
    return value;
}

// The braces fill AdUnitDetails by position, so the order of the three lookups matters.
AdUnitDetails FindAdUnits(const Rows& rows, std::string_view type) {
    return {FindPerPlatform(rows, type, "Banner"), FindPerPlatform(rows, type, "Interstitial"),
            FindPerPlatform(rows, type, "Rewarded")};
}

// One token per distinct Data with the prefix, in order of first appearance.
std::vector<LumoPlatformSpecificString> FindTokens(const Rows& rows, std::string_view prefix) {
    // Names are collected first and tokens second, so rows of both platforms merge into one token.
    // For example "lumoevent_a" (iPhone), "lumoevent_b" (iPhone), "lumoevent_a" (Android) give two
    // tokens: the first with both strings, the second with the iPhone one only.
    std::vector<std::string> names;
    for (const auto& row : rows)
        if (Contains(row.Type, kAttribution) && row.Data.rfind(prefix, 0) == 0 &&
            std::find(names.begin(), names.end(), row.Data) == names.end())
            names.push_back(row.Data);
    std::vector<LumoPlatformSpecificString> tokens;
    for (const auto& name : names) {
        LumoPlatformSpecificString token;
        for (RuntimePlatform platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android}) {
            // Data is compared whole here, not by containment; otherwise "lumoevent_1" could pick
            // up the row of "lumoevent_10".
            auto row = std::find_if(rows.begin(), rows.end(), [&](const GameKeysData& r) {
                return Contains(r.Type, kAttribution) && r.Data == name && r.Platform == platform;
            });
            if (row != rows.end()) token.SetValue(row->Value, platform);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The sheet gives the tokens, the old list the indexes, matched by position; new entries get 0.
template <class Event, int Event::*Index>
std::vector<Event> WithOldIndexes(const std::vector<LumoPlatformSpecificString>& tokens,
                                  const std::vector<Event>& old) {
    // The result is as long as tokens. Old indexes 5 and 10 with three tokens give 5, 10, 0; with
    // one token just 5 remains. Reordering names in the sheet moves the tokens but leaves the
    // indexes at their positions.
    std::vector<Event> events;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Event event;
        event.eventId = tokens[i];
        if (i < old.size()) event.*Index = old[i].*Index;
        events.push_back(std::move(event));
    }
    return events;
}

nlohmann::json WritePerPlatform(const LumoPlatformSpecificString& value) {
    return {{"ios", value.iOS}, {"android", value.android}};
}

// The import's methods, in declaration order.
using ParserMethod = void (S::*)(const Rows&);
// The methods write separate fields, so their order does not affect the result. A new one must be
// listed here for ParseFromCsv to run it.
const ParserMethod kParserMethods[] = {&S::ParseMediationSettings, &S::ParseAnalytics,
                                       &S::ParseAdsApplicationId};

}  // namespace

// Built on the first call and kept for the rest of the program, so callers may hold on to the
// reference.
const std::vector<SheetMarker>& SheetMarkers() {
    static const std::vector<SheetMarker> markers = [] {
        std::vector<SheetMarker> list = {
            {kAdUnits, "Banner / Interstitial / Rewarded", "AdUnitDetails"},
            {kTestAdUnits, "Banner / Interstitial / Rewarded", "TestAdUnitDetails"},
        };
        for (const auto& id : kNetworkIds)
            list.push_back({id.type, *id.data ? id.data : "(any)", id.fieldName});
        list.push_back({kHeaderBidding, "App ID / Banner / Interstitial", "BiddingKeys"});
        list.push_back(
            {kProgressionAnalytics, "Game Key / Secret Key", "ProgressionAnalyticsKeys"});
        list.push_back({kAttribution, std::string(kReachLevelPrefix) + "<name>",
                        "AttributionKeys.ReachLevelEvents"});
        list.push_back({kAttribution, std::string(kReachDayPrefix) + "<name>",
                        "AttributionKeys.ReachDayEvents"});
        list.push_back({kAdsApplication, "(any)", "AdsApplicationIdentifier"});
        return list;
    }();
    return markers;
}

void WriteImportedFields(const LumoFrameworkSettings& settings, nlohmann::ordered_json& document) {
    // The whole record is written out, but only the imported members are copied from it. Assigning
    // to an existing key of an ordered_json keeps its place; a new key goes to the end.
    const nlohmann::json written = WriteFrameworkSettings(settings);
    for (const char* member :
         {"AdUnitDetails", "TestAdUnitDetails", "BiddingKeys", "AdsApplicationIdentifier"})
        document[member] = written[member];
    // written is const, so looking up a key it lacks is undefined behaviour rather than an
    // insertion.
    for (const auto& id : kNetworkIds)
        document[id.fieldName] = written[id.fieldName];
    // The store leaves the secret keys out; the asset holds them.
    document["ProgressionAnalyticsKeys"] = {
        {"GameKey", WritePerPlatform(settings.ProgressionAnalyticsKeys.GameKey)},
        {"SecretKey", WritePerPlatform(settings.ProgressionAnalyticsKeys.SecretKey)}};
    // Only the two event lists inside this object are replaced; its other members stay. An
    // ordered_json keeps its members in a vector, so adding a member to document while this
    // reference is in use could leave it dangling.
    nlohmann::ordered_json& attribution = document["AttributionKeys"];
    // A string key on an array, a number or a text would throw, so anything but an object is
    // replaced by an empty one.
    if (!attribution.is_object()) attribution = nlohmann::ordered_json::object();
    for (const char* member : {"ReachLevelEvents", "ReachDayEvents"})
        attribution[member] = written["AttributionKeys"][member];
}

}  // namespace Lumoworks::Framework::SettingsImport

using namespace Lumoworks::Framework;
using namespace Lumoworks::Framework::SettingsImport;

bool LumoFrameworkSettings::ParseFromCsv() {
    LumoCsvParser parser;
    std::optional<Rows> rows = parser.Parse(csvFile);
    if (!rows) {
        LumoLog::LogE(TAG, "The settings import stopped; " + name + " keeps its values.");
        return false;
    }
    // Reached only with a complete set of rows, so a refused sheet cannot leave the settings half
    // filled.
    for (ParserMethod method : kParserMethods)
        (this->*method)(*rows);
    // The count is of all parsed rows, including those that no marker picks.
    LumoLog::Log(TAG,
                 fmt::format("Imported {} rows of {} into {}", rows->size(), csvFile->name, name));
    return true;
}

// Assigns every field it covers, so a value whose row has gone from the sheet is cleared rather
// than kept. Both ad unit records hold a value afterwards, even if all their strings are unset.
void LumoFrameworkSettings::ParseMediationSettings(const Rows& rows) {
    AdUnitDetails = FindAdUnits(rows, kAdUnits);
    TestAdUnitDetails = FindAdUnits(rows, kTestAdUnits);
    for (const auto& id : kNetworkIds) {
        // get_if returns a pointer to the stored member pointer, hence the double dereference.
        if (const auto* field = std::get_if<PlatformField>(&id.field))
            this->*(*field) = FindPerPlatform(rows, id.type, id.data);
        else
            this->*std::get<TextField>(id.field) = FindValue(rows, id.type, id.data);
    }
    BiddingKeys = {FindPerPlatform(rows, kHeaderBidding, "App ID"),
                   FindPerPlatform(rows, kHeaderBidding, "Banner"),
                   FindPerPlatform(rows, kHeaderBidding, "Interstitial")};
}

void LumoFrameworkSettings::ParseAnalytics(const Rows& rows) {
    ProgressionAnalyticsKeys = {FindPerPlatform(rows, kProgressionAnalytics, "Game Key"),
                                FindPerPlatform(rows, kProgressionAnalytics, "Secret Key")};
    // The old list is read to the end before the assignment replaces it, so importing the same
    // sheet again gives the same events. Without matching rows the list becomes empty.
    AttributionKeys.ReachLevelEvents =
        WithOldIndexes<ReachLevelEvent, &ReachLevelEvent::levelIndex>(
            FindTokens(rows, kReachLevelPrefix), AttributionKeys.ReachLevelEvents);
    AttributionKeys.ReachDayEvents = WithOldIndexes<ReachDayEvent, &ReachDayEvent::dayIndex>(
        FindTokens(rows, kReachDayPrefix), AttributionKeys.ReachDayEvents);
}

// Any Data will do, so the first row of each platform whose Type contains the marker supplies the
// id.
void LumoFrameworkSettings::ParseAdsApplicationId(const Rows& rows) {
    AdsApplicationIdentifier = FindPerPlatform(rows, kAdsApplication, "");
}
