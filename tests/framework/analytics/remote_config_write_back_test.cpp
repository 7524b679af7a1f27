// The settings fields behind remote keys: offered as defaults, and written back field by field
// from the SDK's active values.

#include "framework/analytics/lumo_framework_settings_remote_config_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/remote_config_keys.h"
#include "sdk/remote_config.h"
#include "support/world_fixture.h"

namespace {

using namespace Lumoworks::Framework;
using namespace Lumoworks::Framework::Config::LumoFrameworkSettingsRemoteConfigExtension;
using nlohmann::json;
using S = LumoFrameworkSettings;

// Serves fixed remote values; every other key has no value.
class FixedRemoteConfig : public sdk::RemoteConfig {
  public:
    // Defaults and fetches are ignored: whatever a test puts into values counts as active at once.
    void SetDefaults(const json&) override {}
    void Fetch(double, std::function<void(bool)>) override {}
    void Activate(std::function<void(bool)>) override {}
    sdk::RemoteConfigValue GetValue(const std::string& key) override {
        auto it = values.find(key);
        // A missing key gives a value without a source text, which the write-back reports as
        // having no value. A key stored with "" is present, and is a different case.
        if (it == values.end()) return {};
        return {it->second, sdk::ValueSource::Remote};
    }
    std::map<std::string, std::string> values;
};

// Each test starts with fresh settings and an empty set of remote values, and fills in what it
// needs before SetConfigValues reads them.
class RemoteConfigWriteBackTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        sdk::RemoteConfig::Use(&remote);
    }
    // The double is taken out before the base fixture is torn down, and before the member itself
    // is destroyed, so the SDK keeps no pointer to it.
    void TearDown() override {
        sdk::RemoteConfig::Use(nullptr);
        WorldTest::TearDown();
    }
    FixedRemoteConfig remote;
    S settings;
};

// For a bad value, holds names the default that must survive; warns tells whether one warning with
// the key is expected.
struct WriteCase {
    const char* key;
    const char* text;
    std::function<bool(const S&)> holds;  // the field afterwards
    bool warns;
};

TEST_F(RemoteConfigWriteBackTest, EachFieldIsReadOnItsOwnAndBadValuesLeaveItAlone) {
    // Refused are a word that is no flag, 3000000000 (above the 32-bit maximum 2147483647), 12.5
    // for a whole number, a decimal comma, 1e40 (above the float maximum of about 3.4e38) and an
    // empty number. These fields keep their defaults, such as 45 and 250. A negative -2 is
    // accepted, so the write-back checks the form of a number and not its meaning.
    const WriteCase cases[] = {
        {"activeGameSetup", R"([{"id":"x"}])",
         [](const S& s) { return s.activeGameSetup == R"([{"id":"x"}])"; }, false},
        {"isAdsEnabled", "false", [](const S& s) { return !s.isAdsEnabled; }, false},
        {"HasAdInFirstLevel", "yes", [](const S& s) { return s.hasAdInFirstLevel; }, false},
        {"IsOptimizationEnabled", "maybe", [](const S& s) { return s.isOptimizationEnabled; },
         true},
        {"QualityUpdateInterval", " 120 ",
         [](const S& s) { return s.qualityUpdateInterval == 120; }, false},
        {"LowFPSThreshold", "3000000000", [](const S& s) { return s.lowFPSThreshold == 45; }, true},
        {"LowFPSFramesToIgnoreAtStart", "12.5",
         [](const S& s) { return s.lowFPSFramesToIgnoreAtStart == 250; }, true},
        {"LevelsBeforeNoInternetPopup", "-2",
         [](const S& s) { return s.levelsBeforeNoInternetPopup == -2; }, false},
        {"interstitialFrequency", "45.5",
         [](const S& s) { return s.interstitialFrequency == 45.5f; }, false},
        {"timeBeforeFirstInterstitial", "1,5",
         [](const S& s) { return s.timeBeforeFirstInterstitial == 10.0f; }, true},
        {"delayBetweenRewardedVideoAndInterstitial", "1e40",
         [](const S& s) { return s.delayBetweenRewardedVideoAndInterstitial == 5.0f; }, true},
        {"maxGameCountForInterstitial", "",
         [](const S& s) { return s.maxGameCountForInterstitial == 3; }, true},
        {"appTrackingOkButton", "Fine", [](const S& s) { return s.appTrackingOkButton == "Fine"; },
         false},
        {"latestAppVersion", "1.2.3", [](const S& s) { return s.latestAppVersion == "1.2.3"; },
         false},
    };
    // All rows are served together and read in one pass, so a bad value must not keep the fields
    // after it from being written.
    for (const auto& c : cases)
        remote.values[c.key] = c.text;
    engine::LogCapture log;
    SetConfigValues(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.holds(settings));
        // The key is searched with its quotes, so a key that is part of a longer one is not
        // counted by mistake.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("\"") + c.key + "\""),
                  c.warns ? 1 : 0);
    }
    // Keys without a value keep their fields too, with a warning each.
    EXPECT_EQ(settings.firstRatingThreshold, 1);
    // The 14 rows all count as present, the empty text included, so only the keys outside the
    // table get this warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no value"),
              static_cast<int>(RemoteConfigKeys().size() - std::size(cases)));
}

// The document has its own form: a list under reachLevelEventData, with the two platform texts
// beside levelIndex. A usable one replaces the whole list, so the entry for level 2 is gone and
// not merged, while the day events stay.
TEST_F(RemoteConfigWriteBackTest, TheReachLevelDocumentReplacesOnlyTheReachLevelList) {
    settings.AttributionKeys.ReachLevelEvents = {{2, {"old-ios", "old-android"}}};
    settings.AttributionKeys.ReachDayEvents = {{1, {"day-ios", "day-android"}}};
    remote.values["ReachLevelEvents"] = R"({"reachLevelEventData": [
        {"levelIndex": 5, "ios": "five-ios", "android": "five-android"},
        {"levelIndex": 10, "ios": "ten-ios", "android": "ten-android"}]})";
    engine::LogCapture log;
    SetConfigValues(settings);
    ASSERT_EQ(settings.AttributionKeys.ReachLevelEvents.size(), 2u);
    EXPECT_EQ(settings.AttributionKeys.ReachLevelEvents[1].levelIndex, 10);
    EXPECT_EQ(settings.AttributionKeys.ReachLevelEvents[1].eventId.android, "ten-android");
    EXPECT_EQ(settings.AttributionKeys.ReachDayEvents.size(), 1u);
    EXPECT_TRUE(log.Contains("Reach level events: 2"));

    // An object with the wrong keys, a text that is no JSON, and a list where an object is
    // expected. The first one holds an empty ReachLevelEvents, which must not be taken as an order
    // to empty the list.
    const char* unusable[] = {R"({"AppToken": {}, "ReachLevelEvents": []})", "not json", "[]"};
    for (const char* text : unusable) {
        SCOPED_TRACE(text);
        remote.values["ReachLevelEvents"] = text;
        // Earlier passes have logged too; without this the count would not belong to this text
        // alone.
        log.Clear();
        SetConfigValues(settings);
        EXPECT_EQ(settings.AttributionKeys.ReachLevelEvents.size(), 2u) << "the list stays";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"ReachLevelEvents\""), 1);
    }
}

TEST_F(RemoteConfigWriteBackTest, DefaultsAreTheCurrentValuesInFieldOrder) {
    settings.isAdsEnabled = false;
    settings.interstitialFrequency = 12.5f;
    settings.AttributionKeys.ReachLevelEvents = {{3, {"i", "a"}}};
    settings.AttributionKeys.AppToken = {"secret-ios", "secret-android"};
    // An ordered object keeps the order of insertion. A plain json would sort its keys, and the
    // comparison by position below would fail.
    const nlohmann::ordered_json values = GetConfigValues(settings);
    ASSERT_EQ(values.size(), RemoteConfigKeys().size());
    size_t index = 0;
    for (auto it = values.begin(); it != values.end(); ++it, ++index)
        EXPECT_EQ(it.key(), RemoteConfigKeys()[index].Id());
    EXPECT_EQ(values["isAdsEnabled"], false);
    EXPECT_EQ(values["QualityUpdateInterval"], 300);
    EXPECT_EQ(values["interstitialFrequency"], 12.5);
    EXPECT_EQ(values["latestAppVersion"], "0.0.0");
    // This value is a text that itself holds JSON, so it is parsed once more before the
    // comparison.
    const json reach = json::parse(values["ReachLevelEvents"].get<std::string>());
    EXPECT_EQ(
        reach,
        (json{{"reachLevelEventData", {{{"levelIndex", 3}, {"ios", "i"}, {"android", "a"}}}}}))
        << "the reach-level document, not the whole attribution record";
    // The defaults go to the SDK, so neither app token may appear anywhere in them; the whole dump
    // is searched, not just one key.
    EXPECT_EQ(values.dump().find("secret"), std::string::npos);

    const auto details = GetDefaultConfigDetails(settings);
    ASSERT_EQ(details.size(), RemoteConfigKeys().size());
    // The positions follow the field order of the remote keys, so a key inserted in front shifts
    // them. Values are texts here, with flags written as "True".
    EXPECT_EQ(details[1].Key, "HasAdOnGameSceneReload");
    EXPECT_EQ(details[1].Value, "True");
    EXPECT_EQ(details[7].Value, "300");
    EXPECT_EQ(details[13].Key, "interstitialFrequency");
    EXPECT_EQ(details[13].Value, "12.5");
}

TEST_F(RemoteConfigWriteBackTest, OfferedDefaultsComeBackUnchanged) {
    settings.AttributionKeys.ReachLevelEvents = {{4, {"i4", "a4"}}};
    // 0.1 has no exact binary form, so the exact comparison below shows that the way through the
    // offered value and back loses nothing of the float.
    settings.timeBeforeFirstInterstitial = 0.1f;
    const nlohmann::ordered_json values = GetConfigValues(settings);
    // Back to the built-in SDK, since the double ignores SetDefaults. The built-in one serves the
    // defaults as its values without any fetch.
    sdk::RemoteConfig::Use(nullptr);
    sdk::RemoteConfig::Get().SetDefaults(values);
    S written;
    // Set against the offered value, so that true afterwards proves the field was written.
    written.isAdsEnabled = false;
    SetConfigValues(written);
    EXPECT_EQ(written.AttributionKeys.ReachLevelEvents, settings.AttributionKeys.ReachLevelEvents);
    EXPECT_EQ(written.timeBeforeFirstInterstitial, 0.1f);
    EXPECT_TRUE(written.isAdsEnabled);
}

TEST_F(RemoteConfigWriteBackTest, TheStoreTwinsLogAroundTheStore) {
    settings.name = "LumoFrameworkSettings";
    engine::LogCapture log;
    S loaded;
    loaded.name = settings.name;
    // Nothing has been stored yet: the load returns false and logs its start without an end.
    EXPECT_FALSE(LoadFrameworkSettings(loaded));
    EXPECT_TRUE(log.Contains("READ STARTED"));
    EXPECT_FALSE(log.Contains("READ FINISHED"));

    settings.activeGameSetup = "stored";
    EXPECT_TRUE(SaveFrameworkSettings(settings));
    // Positions in the log are compared, so the JSON has to be logged between the start and the
    // end of the write.
    EXPECT_LT(log.IndexOf("WRITE STARTED"), log.IndexOf("WRITE JSON: {"));
    EXPECT_LT(log.IndexOf("WRITE JSON: {"), log.IndexOf("WRITE FINISHED"));
    EXPECT_TRUE(LoadFrameworkSettings(loaded));
    EXPECT_EQ(loaded.activeGameSetup, "stored");
    EXPECT_TRUE(log.Contains("READ JSON : {"));
    EXPECT_TRUE(log.Contains("READ FINISHED"));
}

}  // namespace
