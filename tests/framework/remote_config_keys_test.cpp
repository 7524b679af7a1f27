/*
 * Checks the table that maps remote config keys to fields of the settings record. A second table
 * written out here lists what each key should be, and the two are compared row by row, so their
 * order and length must agree. Each key is then written into a fresh record to see that its own
 * field changes and the others keep their defaults. Refused values must leave the record as it was
 * and log one warning. The reach-level key gets its own test because it replaces one list inside a
 * larger record.
 */
#include "framework/remote_config_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Lumoworks::Framework {
namespace {

using nlohmann::json;
using Kind = ConfigValueKind;
using S = LumoFrameworkSettings;

// Builds the document straight from the record, as a second opinion on what the key's Get returns.
// The nested eventId is flattened: "ios" and "android" stand beside "levelIndex".
ConfigJson ReachDocument(const S& s) {
    json entries = json::array();
    for (const auto& e : s.AttributionKeys.ReachLevelEvents)
        entries.push_back(
            {{"levelIndex", e.levelIndex}, {"ios", e.eventId.iOS}, {"android", e.eventId.android}});
    // The outer braces make the ConfigJson, the next ones the json, and the inner pair of name and
    // value makes that json an object with one member.
    return {{{"reachLevelEventData", entries}}};
}

// One row of the comparison table. The tests depend on "other" differing from "defaultValue"; with
// equal values a write that did nothing would pass.
struct Expected {
    const char* key;
    const char* field;
    Kind kind;
    bool isJson;
    ConfigValue defaultValue;
    ConfigValue other;
    // Reads the struct member itself without going through the key's Get, so a key whose Get and
    // Set share the same wrong field is still caught.
    std::function<ConfigValue(const S&)> direct;
};

// The keyed fields as the settings record declares them.
const std::vector<Expected>& ExpectedKeys() {
    using std::string;
    // Rows follow the order of the real table and are matched by index. Values must have the exact
    // type of their field, such as 10.0f for a float or string("OK") for a string, because the
    // kind is compared along with the value. Key and field names can differ, often just in the
    // case of the first letter: "HasAdInFirstLevel" writes hasAdInFirstLevel.
    static const std::vector<Expected> keys = {
        {"activeGameSetup", "activeGameSetup", Kind::String, false, string("default"),
         string("[{\"id\":\"x\"}]"), [](const S& s) { return s.activeGameSetup; }},
        {"HasAdOnGameSceneReload", "hasAdOnGameSceneReload", Kind::Bool, false, true, false,
         [](const S& s) { return s.hasAdOnGameSceneReload; }},
        {"HasAdInFirstLevel", "hasAdInFirstLevel", Kind::Bool, false, false, true,
         [](const S& s) { return s.hasAdInFirstLevel; }},
        {"HasAdOnLevelComplete", "hasAdOnLevelComplete", Kind::Bool, false, false, true,
         [](const S& s) { return s.hasAdOnLevelComplete; }},
        {"HasAdOnMiniGameComplete", "hasAdOnMiniGameComplete", Kind::Bool, false, false, true,
         [](const S& s) { return s.hasAdOnMiniGameComplete; }},
        {"HasAdOnStepComplete", "hasAdOnStepComplete", Kind::Bool, false, true, false,
         [](const S& s) { return s.hasAdOnStepComplete; }},
        {"IsOptimizationEnabled", "isOptimizationEnabled", Kind::Bool, false, true, false,
         [](const S& s) { return s.isOptimizationEnabled; }},
        {"QualityUpdateInterval", "qualityUpdateInterval", Kind::Int, false, 300, 61,
         [](const S& s) { return s.qualityUpdateInterval; }},
        {"LowFPSThreshold", "lowFPSThreshold", Kind::Int, false, 45, 62,
         [](const S& s) { return s.lowFPSThreshold; }},
        {"LowFPSFramesToIgnoreAtStart", "lowFPSFramesToIgnoreAtStart", Kind::Int, false, 250, 63,
         [](const S& s) { return s.lowFPSFramesToIgnoreAtStart; }},
        {"CanPlayWithNoInternet", "canPlayWithNoInternet", Kind::Bool, false, false, true,
         [](const S& s) { return s.canPlayWithNoInternet; }},
        {"LevelsBeforeNoInternetPopup", "levelsBeforeNoInternetPopup", Kind::Int, false, 1, 64,
         [](const S& s) { return s.levelsBeforeNoInternetPopup; }},
        {"timeBeforeFirstInterstitial", "timeBeforeFirstInterstitial", Kind::Float, false, 10.0f,
         1.25f, [](const S& s) { return s.timeBeforeFirstInterstitial; }},
        {"interstitialFrequency", "interstitialFrequency", Kind::Float, false, 30.0f, 2.25f,
         [](const S& s) { return s.interstitialFrequency; }},
        {"maxGameCountForInterstitial", "maxGameCountForInterstitial", Kind::Int, false, 3, 65,
         [](const S& s) { return s.maxGameCountForInterstitial; }},
        {"delayBetweenRewardedVideoAndInterstitial", "delayBetweenRewardedVideoAndInterstitial",
         Kind::Float, false, 5.0f, 3.25f,
         [](const S& s) { return s.delayBetweenRewardedVideoAndInterstitial; }},
        {"levelsBeforeFirstInterstitial", "levelsBeforeFirstInterstitial", Kind::Int, false, 3, 66,
         [](const S& s) { return s.levelsBeforeFirstInterstitial; }},
        {"isAdsEnabled", "isAdsEnabled", Kind::Bool, false, true, false,
         [](const S& s) { return s.isAdsEnabled; }},
        {"ReachLevelEvents", "AttributionKeys", Kind::Json, true,
         ConfigJson{{{"reachLevelEventData", json::array()}}},
         ConfigJson{json::parse(R"({"reachLevelEventData": [
             {"levelIndex": 5, "ios": "five-ios", "android": "five-android"},
             {"levelIndex": 10, "ios": "ten-ios", "android": "ten-android"}]})")},
         [](const S& s) { return ReachDocument(s); }},
        {"shouldShowTrackingNew", "shouldShowTrackingNew", Kind::Bool, false, true, false,
         [](const S& s) { return s.shouldShowTrackingNew; }},
        {"isAppTrackingStartsNativeNew", "isAppTrackingStartsNativeNew", Kind::Bool, false, true,
         false, [](const S& s) { return s.isAppTrackingStartsNativeNew; }},
        {"appTrackingOkButton", "appTrackingOkButton", Kind::String, false, string("OK"),
         string("Sure"), [](const S& s) { return s.appTrackingOkButton; }},
        {"appTrackingTermsButton", "appTrackingTermsButton", Kind::String, false,
         string("Terms & Use"), string("Terms"),
         [](const S& s) { return s.appTrackingTermsButton; }},
        {"IsNotificationEnabled", "isNotificationEnabled", Kind::Bool, false, false, true,
         [](const S& s) { return s.isNotificationEnabled; }},
        {"FirstRatingThreshold", "firstRatingThreshold", Kind::Int, false, 1, 67,
         [](const S& s) { return s.firstRatingThreshold; }},
        {"AppRaterPostponeCooldownInSeconds", "appRaterPostponeCooldownInSeconds", Kind::Int, false,
         86400, 68, [](const S& s) { return s.appRaterPostponeCooldownInSeconds; }},
        {"AppRaterMinimumNumberOfGamesPlayed", "appRaterMinimumNumberOfGamesPlayed", Kind::Int,
         false, 5, 69, [](const S& s) { return s.appRaterMinimumNumberOfGamesPlayed; }},
        {"IsAppRaterEnabled", "isAppRaterEnabled", Kind::Bool, false, true, false,
         [](const S& s) { return s.isAppRaterEnabled; }},
        {"latestAppVersion", "latestAppVersion", Kind::String, false, string("0.0.0"),
         string("1.4.2"), [](const S& s) { return s.latestAppVersion; }},
    };
    return keys;
}

void ExpectAllAtDefaults(const S& s) {
    // Both lists are read with the same index, so they must be equally long; the table test
    // asserts that.
    const auto& keys = RemoteConfigKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i].Get(s), ExpectedKeys()[i].defaultValue) << keys[i].Id();
}

TEST(RemoteConfigKeysTest, TableListsTheKeyedFieldsInDeclarationOrder) {
    const auto& keys = RemoteConfigKeys();
    const auto& expected = ExpectedKeys();
    // A fixed count, so a key added to or removed from both tables still has to be acknowledged
    // here.
    ASSERT_EQ(expected.size(), 29u);
    ASSERT_EQ(keys.size(), expected.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].attribute.Id, expected[i].key);
        EXPECT_EQ(keys[i].fieldName, expected[i].field);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].attribute.IsJson, expected[i].isJson);
        // Addresses are compared, so the lookup has to return the table's own entry. A key listed
        // twice would fail too, since one lookup cannot return both entries.
        EXPECT_EQ(FindRemoteConfigKey(expected[i].key), &keys[i]);
    }
    // An unknown key gives null rather than an error, so callers have to check the result before
    // they use it.
    EXPECT_EQ(FindRemoteConfigKey("ABTestKey"), nullptr);
}

TEST(RemoteConfigKeysTest, ANewRecordOffersTheDefaults) {
    ExpectAllAtDefaults(S{});
}

TEST(RemoteConfigKeysTest, EachKeyWritesItsOwnFieldOnly) {
    const auto& keys = RemoteConfigKeys();
    const auto& expected = ExpectedKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        // A new record for each key; a shared one would still hold the earlier keys' values and
        // fail the comparison with the defaults.
        S s;
        ASSERT_TRUE(keys[i].Set(s, expected[i].other));
        // The member is read directly first and through Get next, so a failure tells a wrong write
        // from a wrong read.
        EXPECT_EQ(expected[i].direct(s), expected[i].other);
        EXPECT_EQ(keys[i].Get(s), expected[i].other);
        // Compares the other 28 keys with their defaults after each write, which exposes two keys
        // bound to the same field.
        for (size_t j = 0; j < keys.size(); ++j) {
            if (j == i) continue;
            EXPECT_EQ(keys[j].Get(s), expected[j].defaultValue) << keys[j].Id();
        }
    }
}

TEST(RemoteConfigKeysTest, AValueThatDoesNotFitLeavesTheFieldWithAWarning) {
    struct Case {
        const char* key;
        ConfigValue value;
    };
    // Values are not converted between kinds: 0 is no bool, 2.5 no int, and the int 30 no float. A
    // string holding valid JSON text is refused for a JSON key as well, and a JSON value must be
    // an object whose "reachLevelEventData" is an array.
    const std::vector<Case> cases = {
        {"isAdsEnabled", 0},
        {"QualityUpdateInterval", 2.5f},
        {"interstitialFrequency", 30},
        {"latestAppVersion", ConfigJson{"1.0.0"}},
        {"activeGameSetup", true},
        {"ReachLevelEvents", std::string(R"({"reachLevelEventData": []})")},
        {"ReachLevelEvents", ConfigJson{json::array()}},
        {"ReachLevelEvents", ConfigJson{{{"reachLevelEventData", 5}}}},
        // The whole attribution record is not a reach-level document.
        {"ReachLevelEvents", ConfigJson{json::parse(R"({"AppToken": {"ios": "", "android": ""},
             "ReachLevelEvents": [], "ReachDayEvents": []})")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        S s;
        engine::LogCapture capture;
        const auto* key = FindRemoteConfigKey(c.key);
        ASSERT_NE(key, nullptr);
        EXPECT_FALSE(key->Set(s, c.value));
        // The warning has to name the key, and to come once for each refused value.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning,
                                std::string("Remote value for \"") + c.key + "\""),
                  1);
        // Checks the whole record and not just the refused field, so a partial write elsewhere
        // would be noticed.
        ExpectAllAtDefaults(s);
    }
}

TEST(RemoteConfigKeysTest, ReachLevelEventsReplaceOnlyTheLevelList) {
    S s;
    // The token and the day list sit in the same AttributionKeys record as the level list; they
    // are filled so that a replacement of the whole record would show.
    s.AttributionKeys.AppToken = {"token-ios", "token-android"};
    s.AttributionKeys.ReachLevelEvents = {{3, {"old-ios", "old-android"}}};
    s.AttributionKeys.ReachDayEvents = {{1, {"day-ios", "day-android"}}};
    const auto* key = FindRemoteConfigKey("ReachLevelEvents");
    ASSERT_NE(key, nullptr);
    // Get returns the remote document's shape, not the record's: the two ids lie flat beside the
    // index and the token and day list are left out.
    EXPECT_EQ(key->Get(s), ConfigValue(ConfigJson{json::parse(R"({"reachLevelEventData": [
                  {"levelIndex": 3, "ios": "old-ios", "android": "old-android"}]})")}));
    engine::LogCapture capture;
    int setReachLevel = 0;
    // Listens to OnLog instead of the engine capture, because the event is raised even when the
    // current log level keeps a message from being printed.
    auto token = LumoLog::OnLog.Subscribe([&](std::string, std::string message) {
        if (message == "SetReachLevel") ++setReachLevel;
    });

    // The new list replaces the old one, so level 3 disappears. The index "12" is a string: that
    // entry is kept with index 0 and its ids, a warning is logged, and Set still returns true.
    EXPECT_TRUE(key->Set(s, ConfigJson{json::parse(R"({"reachLevelEventData": [
        {"levelIndex": 7, "ios": "seven-ios", "android": "seven-android"},
        {"levelIndex": "12", "ios": "twelve-ios", "android": "twelve-android"}]})")}));

    // The listener refers to the local counter, so it must leave the static event before the test
    // ends.
    LumoLog::OnLog.Unsubscribe(token);
    EXPECT_EQ(setReachLevel, 1);
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents,
              (std::vector<ReachLevelEvent>{{7, {"seven-ios", "seven-android"}},
                                            {0, {"twelve-ios", "twelve-android"}}}));
    // The warning gives the path to the bad value; positions count from 0, so [1] is the second
    // entry.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "reachLevelEventData[1].levelIndex"), 1);
    EXPECT_EQ(s.AttributionKeys.AppToken,
              (LumoPlatformSpecificString{"token-ios", "token-android"}));
    EXPECT_EQ(s.AttributionKeys.ReachDayEvents,
              (std::vector<ReachDayEvent>{{1, {"day-ios", "day-android"}}}));
}

TEST(RemoteConfigKeysTest, ARemoteFalseSwitchesAdsOff) {
    S s;
    // The bool overwrites a default of true, and IsAdsEnabled(), the method and not the field, has
    // to follow it.
    ASSERT_TRUE(FindRemoteConfigKey("isAdsEnabled")->Set(s, false));
    EXPECT_FALSE(s.IsAdsEnabled());
}

}  // namespace
}  // namespace Lumoworks::Framework
