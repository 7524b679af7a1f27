/*
 * Checks the settings record in three ways: as newly constructed, through its getters and setter,
 * and as loaded from a JSON resource. Load looks up the resource named LumoFrameworkSettings,
 * which the tests either register in memory or reach through a search path, and overlays its
 * members on the defaults. A missing resource or one that is not an object gives null and an
 * error, while a single bad member costs a warning and keeps its default. Templates, sprites and
 * texts appear in the JSON by name, so templates and texts must be available before Load runs. A
 * LogCapture around each load turns its messages into part of the result.
 */
#include "framework/lumo_framework_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"

namespace Lumoworks::Framework {
namespace {

using nlohmann::json;

class LumoFrameworkSettingsTest : public ::testing::Test {
  protected:
    // Registered resources, search paths, templates and the platform are shared by the whole
    // process. Left in place, they would decide what the next test's Load finds; the
    // missing-resource test, for one, relies on nothing being registered.
    void TearDown() override {
        engine::Resources::ClearRegistered();
        engine::Resources::ClearSearchPaths();
        engine::Templates::Clear();
        engine::Application::ResetForTests();
    }
};

TEST_F(LumoFrameworkSettingsTest, NewRecordHasTheDefaultsOfTheUnkeyedFields) {
    LumoFrameworkSettings s;
    const LumoPlatformSpecificString none;
    // The two optionals start differently: the normal ad units exist with empty ids, the test ones
    // are absent. Code that reads TestAdUnitDetails therefore has to check it first.
    ASSERT_TRUE(s.AdUnitDetails.has_value());
    EXPECT_EQ(*s.AdUnitDetails, AdUnitDetails{});
    EXPECT_FALSE(s.TestAdUnitDetails.has_value());
    // The list holds pointers so that the record's own fields are compared without copying them.
    // It takes only per-platform strings; the plain strings need the separate loop below.
    for (const auto* id :
         {&s.networkAAppId, &s.networkAAppSignature, &s.networkBAppId, &s.networkCAppId,
          &s.networkDAppId, &s.networkEAppId, &s.networkEDistributionId, &s.networkFAppId,
          &s.networkGAppId, &s.networkGUserId, &s.networkHAppId, &s.AdsApplicationIdentifier})
        EXPECT_EQ(*id, none);
    for (const auto* text :
         {&s.networkIAppKey, &s.networkJAccountId, &s.networkKAppId, &s.SocialAppId,
          &s.appleStoreIdForRating, &s.SceneToLoadOnReady, &s.AppleStoreId, &s.name})
        EXPECT_TRUE(text->empty());
    EXPECT_EQ(s.BiddingKeys, BiddingKeys{});
    EXPECT_EQ(s.ProgressionAnalyticsKeys, ProgressionAnalyticsKeys{});
    EXPECT_EQ(s.AttributionKeys, AttributionKeys{});
    EXPECT_EQ(s.attributionWatch, AttributionWatchDetails{});
    EXPECT_TRUE(s.NotificationTexts.empty());
    EXPECT_TRUE(s.DebugOverrideValues.empty());
    EXPECT_EQ(s.IntroTemplate, nullptr);
    // This default is partly transparent, unlike the fixed colour that LoadingScreenBackground
    // returns.
    EXPECT_EQ(s.BackgroundColor, engine::Color(0.14f, 0.13f, 0.13f, 0.69f));
    EXPECT_EQ(s.FillerColor, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(s.LogoSprite, nullptr);
    EXPECT_EQ(s.CompanySprite, nullptr);
    EXPECT_EQ(s.LogLevel, LumoLogLevel::DEBUG);
    EXPECT_EQ(s.csvFile, nullptr);
}

// Each case changes one field and expects its getter to give a different text than on a new
// record. A getter wired to the wrong field returns the same text twice and fails. The defaults
// themselves are not stated here, only that they differ from the changed values.
TEST_F(LumoFrameworkSettingsTest, EachPropertyFollowsItsField) {
    using Read = std::function<std::string(const LumoFrameworkSettings&)>;
    using Change = std::function<void(LumoFrameworkSettings&)>;
    // Turning every value into text lets bool, int and float getters share one Read type. The read
    // lambdas hold this helper by reference, so it must live as long as the table.
    auto text = [](auto value) { return ::testing::PrintToString(value); };
    struct Case {
        const char* property;
        Read read;
        Change change;
    };
    // A new row needs a value that differs from the field's default, or it fails even with a
    // correct getter: flags are flipped, numbers become 17 or 1.5. Getter and field names do not
    // always match; ShouldShowTracking, for example, reads shouldShowTrackingNew.
    const std::vector<Case> cases = {
        {"ActiveGameSetup", [&](auto& s) { return text(s.ActiveGameSetup()); },
         [](auto& s) { s.activeGameSetup = "[]"; }},
        {"HasAdOnGameSceneReload", [&](auto& s) { return text(s.HasAdOnGameSceneReload()); },
         [](auto& s) { s.hasAdOnGameSceneReload = false; }},
        {"HasAdInFirstLevel", [&](auto& s) { return text(s.HasAdInFirstLevel()); },
         [](auto& s) { s.hasAdInFirstLevel = true; }},
        {"HasAdOnLevelComplete", [&](auto& s) { return text(s.HasAdOnLevelComplete()); },
         [](auto& s) { s.hasAdOnLevelComplete = true; }},
        {"HasAdOnMiniGameComplete", [&](auto& s) { return text(s.HasAdOnMiniGameComplete()); },
         [](auto& s) { s.hasAdOnMiniGameComplete = true; }},
        {"HasAdOnStepComplete", [&](auto& s) { return text(s.HasAdOnStepComplete()); },
         [](auto& s) { s.hasAdOnStepComplete = false; }},
        {"IsOptimizationEnabled", [&](auto& s) { return text(s.IsOptimizationEnabled()); },
         [](auto& s) { s.isOptimizationEnabled = false; }},
        {"QualityUpdateInterval", [&](auto& s) { return text(s.QualityUpdateInterval()); },
         [](auto& s) { s.qualityUpdateInterval = 17; }},
        {"LowFPSThreshold", [&](auto& s) { return text(s.LowFPSThreshold()); },
         [](auto& s) { s.lowFPSThreshold = 17; }},
        {"LowFPSFramesToIgnoreAtStart",
         [&](auto& s) { return text(s.LowFPSFramesToIgnoreAtStart()); },
         [](auto& s) { s.lowFPSFramesToIgnoreAtStart = 17; }},
        {"CanPlayWithNoInternet", [&](auto& s) { return text(s.CanPlayWithNoInternet()); },
         [](auto& s) { s.canPlayWithNoInternet = true; }},
        {"LevelsBeforeNoInternetPopup",
         [&](auto& s) { return text(s.LevelsBeforeNoInternetPopup()); },
         [](auto& s) { s.levelsBeforeNoInternetPopup = 17; }},
        {"TimeBeforeFirstInterstitial",
         [&](auto& s) { return text(s.TimeBeforeFirstInterstitial()); },
         [](auto& s) { s.timeBeforeFirstInterstitial = 1.5f; }},
        {"InterstitialFrequency", [&](auto& s) { return text(s.InterstitialFrequency()); },
         [](auto& s) { s.interstitialFrequency = 1.5f; }},
        {"MaxGameCountForInterstitial",
         [&](auto& s) { return text(s.MaxGameCountForInterstitial()); },
         [](auto& s) { s.maxGameCountForInterstitial = 17; }},
        {"DelayBetweenRewardedVideoAndInterstitial",
         [&](auto& s) { return text(s.DelayBetweenRewardedVideoAndInterstitial()); },
         [](auto& s) { s.delayBetweenRewardedVideoAndInterstitial = 1.5f; }},
        {"LevelsBeforeFirstInterstitial",
         [&](auto& s) { return text(s.LevelsBeforeFirstInterstitial()); },
         [](auto& s) { s.levelsBeforeFirstInterstitial = 17; }},
        {"IsAdsEnabled", [&](auto& s) { return text(s.IsAdsEnabled()); },
         [](auto& s) { s.isAdsEnabled = false; }},
        {"AttributionWatch", [&](auto& s) { return s.AttributionWatch().bannerWatchEventId.iOS; },
         [](auto& s) { s.attributionWatch.bannerWatchEventId.iOS = "token"; }},
        {"ShouldShowTracking", [&](auto& s) { return text(s.ShouldShowTracking()); },
         [](auto& s) { s.shouldShowTrackingNew = false; }},
        {"IsAppTrackingStartsNative", [&](auto& s) { return text(s.IsAppTrackingStartsNative()); },
         [](auto& s) { s.isAppTrackingStartsNativeNew = false; }},
        {"AppTrackingOkButton", [&](auto& s) { return s.AppTrackingOkButton(); },
         [](auto& s) { s.appTrackingOkButton = "Fine"; }},
        {"AppTrackingTermsButton", [&](auto& s) { return s.AppTrackingTermsButton(); },
         [](auto& s) { s.appTrackingTermsButton = "Terms"; }},
        {"IsNotificationEnabled", [&](auto& s) { return text(s.IsNotificationEnabled()); },
         [](auto& s) { s.isNotificationEnabled = true; }},
        {"AppleStoreIdForRating", [&](auto& s) { return s.AppleStoreIdForRating(); },
         [](auto& s) { s.appleStoreIdForRating = "123"; }},
        {"FirstRatingThreshold", [&](auto& s) { return text(s.FirstRatingThreshold()); },
         [](auto& s) { s.firstRatingThreshold = 17; }},
        {"AppRaterPostponeCooldownInSeconds",
         [&](auto& s) { return text(s.AppRaterPostponeCooldownInSeconds()); },
         [](auto& s) { s.appRaterPostponeCooldownInSeconds = 17; }},
        {"AppRaterMinimumNumberOfGamesPlayed",
         [&](auto& s) { return text(s.AppRaterMinimumNumberOfGamesPlayed()); },
         [](auto& s) { s.appRaterMinimumNumberOfGamesPlayed = 17; }},
        {"IsAppRaterEnabled", [&](auto& s) { return text(s.IsAppRaterEnabled()); },
         [](auto& s) { s.isAppRaterEnabled = false; }},
        {"LatestAppVersion", [&](auto& s) { return s.LatestAppVersion(); },
         [](auto& s) { s.latestAppVersion = "2.0.0"; }},
    };
    const LumoFrameworkSettings fresh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // A new record for each case keeps an earlier change from hiding a getter that reads the
        // wrong field.
        LumoFrameworkSettings changed;
        c.change(changed);
        EXPECT_NE(c.read(changed), c.read(fresh));
    }
}

// These getters return constants. Setting a colour and both sprites must change neither the
// loading background nor the answer that no logo is shown.
TEST_F(LumoFrameworkSettingsTest, FixedPropertiesIgnoreTheFields) {
    LumoFrameworkSettings s;
    s.BackgroundColor = engine::Color(0.5f, 0.2f, 0.9f, 0.3f);
    s.LogoSprite = engine::Resources::LoadSprite("Logo");
    s.CompanySprite = engine::Resources::LoadSprite("Company");
    EXPECT_EQ(s.LoadingScreenBackground(), engine::Color(0.14f, 0.13f, 0.13f, 1));
    EXPECT_FALSE(s.ShowLogo());
}

TEST_F(LumoFrameworkSettingsTest, SetReachLevelEventsReplacesTheLevelListOnly) {
    LumoFrameworkSettings s;
    // The other attribution fields are filled first, so that a setter which replaced the whole
    // AttributionKeys would be noticed.
    s.AttributionKeys.AppToken = {"token-ios", "token-android"};
    s.AttributionKeys.ReachLevelEvents = {{99, {"old", "old"}}};
    s.AttributionKeys.ReachDayEvents = {{1, {"day-ios", "day-android"}}};
    // This is a copy, taken before the calls, so the later comparison is not between the list and
    // itself.
    const auto days = s.AttributionKeys.ReachDayEvents;
    std::vector<std::string> lines;
    // The callback writes to the local vector by reference, so it has to be unsubscribed before
    // the vector goes out of scope.
    auto token = LumoLog::OnLog.Subscribe(
        [&](std::string tag, std::string message) { lines.push_back(tag + ": " + message); });

    // The setter takes flat entries of level, iOS id and Android id, and stores each as a level
    // with a nested pair of ids: {5, "five-ios", "five-android"} becomes {5, {"five-ios",
    // "five-android"}}. The old entry for level 99 must be gone, not merged.
    s.SetReachLevelEvents({{{5, "five-ios", "five-android"}, {10, "ten-ios", "ten-android"}}});

    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents,
              (std::vector<ReachLevelEvent>{{5, {"five-ios", "five-android"}},
                                            {10, {"ten-ios", "ten-android"}}}));
    // Checked before the second call, which may log a line of its own.
    EXPECT_EQ(lines, std::vector<std::string>{"LumoFrameworkSettings: SetReachLevel"});

    // An empty argument clears the list; it does not mean that nothing should change.
    s.SetReachLevelEvents({});
    // The checks above are EXPECT, not ASSERT, so a failed one does not leave the test before this
    // line.
    LumoLog::OnLog.Unsubscribe(token);
    EXPECT_TRUE(s.AttributionKeys.ReachLevelEvents.empty());
    EXPECT_EQ(s.AttributionKeys.ReachDayEvents, days);
    EXPECT_EQ(s.AttributionKeys.AppToken,
              (LumoPlatformSpecificString{"token-ios", "token-android"}));
}

TEST_F(LumoFrameworkSettingsTest, LoadGivesNullWhenTheResourceIsMissingOrNotAnObject) {
    engine::LogCapture capture;
    EXPECT_EQ(LumoFrameworkSettings::Load(), nullptr);
    // Valid JSON, but an array has no members to read, so it is refused as a whole instead of
    // giving a record of defaults.
    engine::Resources::Register("LumoFrameworkSettings", json::array({1, 2}));
    EXPECT_EQ(LumoFrameworkSettings::Load(), nullptr);
    // One error for each of the two failed loads.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "LumoFrameworkSettings"), 2);
}

TEST_F(LumoFrameworkSettingsTest, LoadReadsKnownFieldsFromTheResource) {
    // The JSON below refers to this template and to the GameKeys text by name. Both must be
    // registered before Load, which resolves the names and warns about those it cannot find.
    engine::Templates::Register(engine::MakeTemplate("LoadingIntro", [](engine::GameObject&) {}));
    engine::Resources::Register("GameKeys", "Type,Data,Platform,Value\n");
    // The resource is partial on purpose: most fields are absent, TestAdUnitDetails gives only an
    // Android id, and somethingNew matches no field. None of this may produce a message.
    engine::Resources::Register("LumoFrameworkSettings", json::parse(R"({
            "activeGameSetup": "[{\"id\":\"a\"}]",
            "hasAdOnLevelComplete": true,
            "qualityUpdateInterval": 120,
            "interstitialFrequency": 42.5,
            "AdUnitDetails": {"BannerAdUnit": {"ios": "b-ios", "android": "b-android"}},
            "TestAdUnitDetails": {"RewardedVideoAdUnit": {"android": "t-rv"}},
            "networkIAppKey": "key-i",
            "ProgressionAnalyticsKeys": {"GameKey": {"ios": "gk-ios", "android": "gk-android"}},
            "AttributionKeys": {
                "AppToken": {"ios": "at-ios", "android": "at-android"},
                "ReachLevelEvents": [{"levelIndex": 5, "eventId": {"ios": "l5i", "android": "l5a"}}],
                "ReachDayEvents": [{"dayIndex": 3, "eventId": {"ios": "d3i", "android": "d3a"}}]
            },
            "NotificationTexts": [{"Title": "T", "Description": "D", "Emoji": "ConfettiEmoji"}],
            "DebugOverrideValues": [{"Key": "k", "Value": "v"}],
            "SceneToLoadOnReady": "content/scenes/Game.scene",
            "IntroTemplate": "LoadingIntro",
            "BackgroundColor": [0.1, 0.2, 0.3, 0.4],
            "LogoSprite": "LumoLogo",
            "LogLevel": "WARNING",
            "csvFile": "GameKeys",
            "somethingNew": {"ignored": true}
        })"));
    // The capture starts after the registrations, so the entries checked below come from Load.
    engine::LogCapture capture;

    auto s = LumoFrameworkSettings::Load();

    // Load can return null, so this has to be fatal: the lines below dereference the result.
    ASSERT_NE(s, nullptr);
    for (const auto& entry : capture.Entries())
        ADD_FAILURE() << entry.message;
    // The JSON has no name member; the record takes the name of its resource.
    EXPECT_EQ(s->name, "LumoFrameworkSettings");
    // Only the JSON string escapes are undone. The setup stays text and is not parsed into
    // objects.
    EXPECT_EQ(s->activeGameSetup, R"([{"id":"a"}])");
    EXPECT_TRUE(s->hasAdOnLevelComplete);
    EXPECT_TRUE(s->hasAdOnGameSceneReload);  // absent: keeps its default
    EXPECT_EQ(s->qualityUpdateInterval, 120);
    EXPECT_FLOAT_EQ(s->interstitialFrequency, 42.5f);
    ASSERT_TRUE(s->AdUnitDetails);
    EXPECT_EQ(s->AdUnitDetails->BannerAdUnit, (LumoPlatformSpecificString{"b-ios", "b-android"}));
    // A nested object that is present but incomplete keeps empty ids for the units it leaves out.
    EXPECT_TRUE(s->AdUnitDetails->InterstitialAdUnit.Value().empty());
    ASSERT_TRUE(s->TestAdUnitDetails);
    EXPECT_EQ(s->TestAdUnitDetails->RewardedVideoAdUnit.android, "t-rv");
    EXPECT_EQ(s->networkIAppKey, "key-i");
    EXPECT_EQ(s->ProgressionAnalyticsKeys.GameKey.android, "gk-android");
    EXPECT_EQ(s->AttributionKeys.AppToken.iOS, "at-ios");
    EXPECT_EQ(s->AttributionKeys.ReachLevelEvents,
              (std::vector<ReachLevelEvent>{{5, {"l5i", "l5a"}}}));
    ASSERT_EQ(s->AttributionKeys.ReachDayEvents.size(), 1u);
    EXPECT_EQ(s->AttributionKeys.ReachDayEvents[0].DayIndex(), 3);
    // Value() gives the Android id here although the test sets no platform.
    EXPECT_EQ(s->AttributionKeys.ReachDayEvents[0].EventId().Value(), "d3a");
    // The emoji is written as a name in the JSON and becomes the enum value of that name.
    EXPECT_EQ(s->NotificationTexts,
              (std::vector<NotificationText>{{"T", "D", Emojis::ConfettiEmoji}}));
    EXPECT_EQ(s->DebugOverrideValues, (std::vector<ConfigDetails>{{"k", "v"}}));
    EXPECT_EQ(s->SceneToLoadOnReady, "content/scenes/Game.scene");
    ASSERT_NE(s->IntroTemplate, nullptr);
    EXPECT_EQ(s->IntroTemplate->name, "LoadingIntro");
    EXPECT_EQ(s->BackgroundColor, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    ASSERT_NE(s->LogoSprite, nullptr);
    EXPECT_EQ(s->LogoSprite->name, "LumoLogo");
    EXPECT_EQ(s->LogLevel, LumoLogLevel::WARNING);
    // The member holds the resource itself, not its name, so the text can be read without another
    // lookup.
    ASSERT_NE(s->csvFile, nullptr);
    EXPECT_EQ(s->csvFile->text, "Type,Data,Platform,Value\n");
}

// Each case puts one bad value beside one good member. Load must still return a record, keep the
// default for the bad member, read the good one and log exactly one warning that gives the full
// path of the field.
TEST_F(LumoFrameworkSettingsTest, AMemberOfTheWrongTypeKeepsTheDefaultWithAWarning) {
    struct Case {
        const char* member;
        json value;
        const char* field;
    };
    // The rows go beyond plain type errors: 2.5 is a number but not whole, 5000000000 is above the
    // 32-bit maximum of 2147483647, a colour has three parts instead of four, and the last two
    // names are strings that resolve to nothing. For nested values the expected path reaches the
    // failing part, with an index for list entries.
    const std::vector<Case> cases = {
        {"hasAdOnGameSceneReload", "yes", "hasAdOnGameSceneReload"},
        {"qualityUpdateInterval", 2.5, "qualityUpdateInterval"},
        {"qualityUpdateInterval", 5000000000LL, "qualityUpdateInterval"},
        {"interstitialFrequency", "30", "interstitialFrequency"},
        {"activeGameSetup", 3, "activeGameSetup"},
        {"AdUnitDetails", json::parse(R"({"BannerAdUnit": {"ios": 1}})"),
         "AdUnitDetails.BannerAdUnit.ios"},
        {"AdUnitDetails", "none", "AdUnitDetails"},
        {"BackgroundColor", json::array({1, 1, 1}), "BackgroundColor"},
        {"NotificationTexts", json::parse(R"([{"Emoji": "Smile"}])"), "NotificationTexts[0].Emoji"},
        {"AttributionKeys", json::parse(R"({"ReachLevelEvents": [7]})"),
         "AttributionKeys.ReachLevelEvents[0]"},
        {"LogLevel", 2, "LogLevel"},
        {"IntroTemplate", "NoSuchTemplate", "IntroTemplate"},
        {"csvFile", "NoSuchText", "csvFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.dump());
        // Registering under the same name replaces the resource of the previous case.
        engine::Resources::Register("LumoFrameworkSettings",
                                    json{{c.member, c.value}, {"lowFPSThreshold", 30}});
        // A new capture for each case makes the count of one below apply to that case alone.
        engine::LogCapture capture;

        auto s = LumoFrameworkSettings::Load();

        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->lowFPSThreshold, 30);  // the rest still loads
        auto entries = capture.Entries();
        // Fatal, because the next lines index the first entry.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
        // The space before the path and the words after it pin down both ends, so a warning that
        // gives only a longer or shorter path does not pass.
        EXPECT_NE(entries[0].message.find(std::string(" ") + c.field + " should be"),
                  std::string::npos)
            << entries[0].message;
        // The fields are compared in every case, not just the one with the bad value, so a failure
        // that disturbs another field is caught too. For the bad ios id, the whole AdUnitDetails
        // must still equal the default.
        LumoFrameworkSettings fresh;
        EXPECT_EQ(s->hasAdOnGameSceneReload, fresh.hasAdOnGameSceneReload);
        EXPECT_EQ(s->qualityUpdateInterval, fresh.qualityUpdateInterval);
        EXPECT_EQ(s->interstitialFrequency, fresh.interstitialFrequency);
        EXPECT_EQ(s->activeGameSetup, fresh.activeGameSetup);
        EXPECT_EQ(s->AdUnitDetails, fresh.AdUnitDetails);
        EXPECT_EQ(s->BackgroundColor, fresh.BackgroundColor);
        EXPECT_EQ(s->LogLevel, fresh.LogLevel);
        EXPECT_EQ(s->IntroTemplate, nullptr);
        EXPECT_EQ(s->csvFile, nullptr);
        EXPECT_TRUE(s->AttributionKeys.ReachLevelEvents.empty());
    }
}

// An explicit null is accepted as a value and differs from an absent member. AdUnitDetails, which
// exists by default, becomes empty, so code that uses it cannot count on the default being there.
TEST_F(LumoFrameworkSettingsTest, NullClearsTheAdUnitsAndTheReferences) {
    engine::Resources::Register("LumoFrameworkSettings",
                                json{{"AdUnitDetails", nullptr}, {"LogoSprite", nullptr}});
    auto s = LumoFrameworkSettings::Load();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->AdUnitDetails.has_value());
    EXPECT_EQ(s->LogoSprite, nullptr);
}

TEST_F(LumoFrameworkSettingsTest, TheShippedAssetLoadsCleanly) {
    // Three parent steps lead from this source file past framework and tests to the project root.
    // Moving the file to another depth breaks the path, and Load then finds nothing.
    auto assets = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                  "content" / "assets";
    // Nothing is registered in this test, so Load has to find the real file through the search
    // path.
    engine::Resources::AddSearchPath(assets.string());
    engine::LogCapture capture;

    auto s = LumoFrameworkSettings::Load();

    ASSERT_NE(s, nullptr);
    // A message here means that the shipped JSON has a member of the wrong type or a name that
    // does not resolve.
    for (const auto& entry : capture.Entries())
        ADD_FAILURE() << entry.message;
    EXPECT_EQ(s->LogLevel, LumoLogLevel::DEBUG);
    EXPECT_EQ(s->SceneToLoadOnReady, "Main") << "the scene that holds the scene service";
    EXPECT_EQ(s->activeGameSetup, "default");
    // The shipped file could set this to null, and the ids below are read through the optional.
    ASSERT_TRUE(s->AdUnitDetails);
    // Value() depends on the platform, so it is set explicitly. These checks cover the Android
    // ids; missing iOS ids would not fail them.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_FALSE(s->AdUnitDetails->BannerAdUnit.Value().empty());
    EXPECT_FALSE(s->AdUnitDetails->InterstitialAdUnit.Value().empty());
    EXPECT_FALSE(s->AdUnitDetails->RewardedVideoAdUnit.Value().empty());
    EXPECT_FALSE(s->NotificationTexts.empty());
    EXPECT_FALSE(s->AttributionKeys.ReachLevelEvents.empty());
    EXPECT_NE(s->ProgressionAnalyticsKeys.SecretKey.android.find("dummy"), std::string::npos);
    EXPECT_NE(s->AttributionKeys.AppToken.android.find("dummy"), std::string::npos);
}

}  // namespace
}  // namespace Lumoworks::Framework
