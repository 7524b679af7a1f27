/*
 * Ties each remote configuration key to one settings field through a pair of plain functions, one
 * that reads the field into a ConfigValue and one that writes it back after a type check.
 * Templates generate the pair for simple fields, while the reach-level events have a handwritten
 * pair that converts to and from JSON. The table is built once, on first use, and lookups and
 * writes go through its entries.
 */
#include "framework/remote_config_keys.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/core/log.h"
#include "framework/lumo_framework_settings_store.h"

namespace Lumoworks::Framework {

namespace {

using S = LumoFrameworkSettings;

// Picks the kind from the field's C++ type, so a table entry cannot disagree with its field. Json
// has no branch here, which is why the JSON entry in MakeKeys() names its kind itself.
template <class T>
constexpr ConfigValueKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return ConfigValueKind::Bool;
    if constexpr (std::is_same_v<T, int>) return ConfigValueKind::Int;
    if constexpr (std::is_same_v<T, float>) return ConfigValueKind::Float;
    if constexpr (std::is_same_v<T, std::string>) return ConfigValueKind::String;
}

// The plain type of a member: for a bool member the access expression has type bool&, and
// stripping the reference leaves bool, which is what KindOf and std::get_if need.
template <auto Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<S&>().*Field)>;

template <auto Field>
ConfigValue ReadField(const S& settings) {
    return ConfigValue(settings.*Field);
}

// Accepts only the exact alternative, with no conversion between numbers: an int 30 offered to a
// float field gives a null pointer, so the result is false and the field stays untouched.
template <auto Field>
bool WriteField(S& settings, const ConfigValue& value) {
    const auto* typed = std::get_if<FieldType<Field>>(&value);
    if (!typed) return false;
    settings.*Field = *typed;
    return true;
}

// The member pointer is a template argument, not a captured value, so each field gets its own read
// and write functions whose addresses fit the plain function pointers in RemoteConfigKey.
template <auto Field>
RemoteConfigKey Key(const char* id, const char* field) {
    return {{id, false}, field, KindOf<FieldType<Field>>(), &ReadField<Field>, &WriteField<Field>};
}

// Flattens each event to a level index and its two platform ids, the shape the JSON writer takes;
// WriteReachLevelEvents() does the reverse.
ConfigValue ReadReachLevelEvents(const S& settings) {
    ReachLevelEventsData data;
    for (const auto& event : settings.AttributionKeys.ReachLevelEvents)
        data.reachLevelEventData.push_back(
            {event.levelIndex, event.eventId.iOS, event.eventId.android});
    return ConfigJson{WriteReachLevelEventsData(data)};
}

bool WriteReachLevelEvents(S& settings, const ConfigValue& value) {
    const auto* json = std::get_if<ConfigJson>(&value);
    ReachLevelEventsData data;
    // The order of the tests matters: the null check stops the evaluation before the document is
    // touched. Reading goes into a local record, so a document that cannot be read leaves the
    // settings as they were.
    if (!json || !ReadReachLevelEventsData(json->document, data)) return false;
    settings.SetReachLevelEvents(data);
    return true;
}

// The id is matched exactly, letter case included, and it often differs from the field name:
// "HasAdInFirstLevel" is the key of hasAdInFirstLevel. A new remote field needs an entry here, at
// its place in the declaration order.
std::vector<RemoteConfigKey> MakeKeys() {
    return {
        Key<&S::activeGameSetup>("activeGameSetup", "activeGameSetup"),
        Key<&S::hasAdOnGameSceneReload>("HasAdOnGameSceneReload", "hasAdOnGameSceneReload"),
        Key<&S::hasAdInFirstLevel>("HasAdInFirstLevel", "hasAdInFirstLevel"),
        Key<&S::hasAdOnLevelComplete>("HasAdOnLevelComplete", "hasAdOnLevelComplete"),
        Key<&S::hasAdOnMiniGameComplete>("HasAdOnMiniGameComplete", "hasAdOnMiniGameComplete"),
        Key<&S::hasAdOnStepComplete>("HasAdOnStepComplete", "hasAdOnStepComplete"),
        Key<&S::isOptimizationEnabled>("IsOptimizationEnabled", "isOptimizationEnabled"),
        Key<&S::qualityUpdateInterval>("QualityUpdateInterval", "qualityUpdateInterval"),
        Key<&S::lowFPSThreshold>("LowFPSThreshold", "lowFPSThreshold"),
        Key<&S::lowFPSFramesToIgnoreAtStart>("LowFPSFramesToIgnoreAtStart",
                                             "lowFPSFramesToIgnoreAtStart"),
        Key<&S::canPlayWithNoInternet>("CanPlayWithNoInternet", "canPlayWithNoInternet"),
        Key<&S::levelsBeforeNoInternetPopup>("LevelsBeforeNoInternetPopup",
                                             "levelsBeforeNoInternetPopup"),
        Key<&S::timeBeforeFirstInterstitial>("timeBeforeFirstInterstitial",
                                             "timeBeforeFirstInterstitial"),
        Key<&S::interstitialFrequency>("interstitialFrequency", "interstitialFrequency"),
        Key<&S::maxGameCountForInterstitial>("maxGameCountForInterstitial",
                                             "maxGameCountForInterstitial"),
        Key<&S::delayBetweenRewardedVideoAndInterstitial>(
            "delayBetweenRewardedVideoAndInterstitial", "delayBetweenRewardedVideoAndInterstitial"),
        Key<&S::levelsBeforeFirstInterstitial>("levelsBeforeFirstInterstitial",
                                               "levelsBeforeFirstInterstitial"),
        Key<&S::isAdsEnabled>("isAdsEnabled", "isAdsEnabled"),
        {{"ReachLevelEvents", true},
         "AttributionKeys",
         ConfigValueKind::Json,
         &ReadReachLevelEvents,
         &WriteReachLevelEvents},
        Key<&S::shouldShowTrackingNew>("shouldShowTrackingNew", "shouldShowTrackingNew"),
        Key<&S::isAppTrackingStartsNativeNew>("isAppTrackingStartsNativeNew",
                                              "isAppTrackingStartsNativeNew"),
        Key<&S::appTrackingOkButton>("appTrackingOkButton", "appTrackingOkButton"),
        Key<&S::appTrackingTermsButton>("appTrackingTermsButton", "appTrackingTermsButton"),
        Key<&S::isNotificationEnabled>("IsNotificationEnabled", "isNotificationEnabled"),
        Key<&S::firstRatingThreshold>("FirstRatingThreshold", "firstRatingThreshold"),
        Key<&S::appRaterPostponeCooldownInSeconds>("AppRaterPostponeCooldownInSeconds",
                                                   "appRaterPostponeCooldownInSeconds"),
        Key<&S::appRaterMinimumNumberOfGamesPlayed>("AppRaterMinimumNumberOfGamesPlayed",
                                                    "appRaterMinimumNumberOfGamesPlayed"),
        Key<&S::isAppRaterEnabled>("IsAppRaterEnabled", "isAppRaterEnabled"),
        Key<&S::latestAppVersion>("latestAppVersion", "latestAppVersion"),
    };
}

}  // namespace

const char* ToString(ConfigValueKind kind) {
    switch (kind) {
        case ConfigValueKind::Bool:
            return "bool";
        case ConfigValueKind::Int:
            return "int";
        case ConfigValueKind::Float:
            return "float";
        case ConfigValueKind::String:
            return "string";
        case ConfigValueKind::Json:
            return "JSON";
    }
    // Reached only by a value outside the enum.
    return "?";
}

bool RemoteConfigKey::Set(LumoFrameworkSettings& settings, const ConfigValue& value) const {
    if (write(settings, value)) return true;
    // The refused value is reported by key, expected kind and field, but the value itself is not
    // logged.
    engine::Log::Warning(
        fmt::format("Remote value for \"{}\" is not a valid {} value; {} keeps "
                    "its value",
                    Id(), ToString(kind), fieldName));
    return false;
}

// The table is constant once built, so the pointers that FindRemoteConfigKey() hands out stay
// valid until the program ends.
const std::vector<RemoteConfigKey>& RemoteConfigKeys() {
    static const std::vector<RemoteConfigKey> keys = MakeKeys();
    return keys;
}

// A linear search, where the first entry with an equal id wins.
const RemoteConfigKey* FindRemoteConfigKey(std::string_view id) {
    for (const auto& key : RemoteConfigKeys())
        if (key.Id() == id) return &key;
    return nullptr;
}

}  // namespace Lumoworks::Framework
