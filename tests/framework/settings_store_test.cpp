/*
 * Checks the file store of the settings record: saving writes JSON text behind a short header into
 * the persistent data folder, and loading reads it back into a record that already has values. The
 * record's name gives the file name, so a record is named before it is saved or loaded. A file
 * with a bad header or text is refused as a whole, while in a good one a single bad member is
 * skipped with a warning. The analytics keys and the app token are not written, and are ignored if
 * a file holds them.
 */
#include "framework/lumo_framework_settings_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"

namespace Lumoworks::Framework {
namespace {

using nlohmann::json;
namespace Store = LumoFrameworkSettingsExtension;

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/settings_store_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        engine::Application::SetPersistentDataPath(folder_);
        // Lets debug lines through, so that a check for something not being logged covers them
        // too.
        LumoLog::SetLogLevel(LumoLogLevel::DEBUG);
    }
    void TearDown() override {
        // The log level, data path, templates and resources are shared by the process; anything
        // left set would carry over into the next test.
        LumoLog::SetLogLevel(LumoLogLevel::ERROR);
        engine::Application::ResetForTests();
        engine::Templates::Clear();
        engine::Resources::ClearRegistered();
        std::filesystem::remove_all(folder_);
    }

    // Fits only a record named as in Named, since the store builds the file name from the record's
    // name.
    std::string StorePath() const { return folder_ + "/LumoFrameworkSettings.pso"; }

    // Everything but the name is at its default, so after a load any other value has come from the
    // file.
    static LumoFrameworkSettings Named() {
        LumoFrameworkSettings s;
        s.name = "LumoFrameworkSettings";
        return s;
    }

    // A record with every kind of field away from its default.
    static LumoFrameworkSettings Changed() {
        LumoFrameworkSettings s = Named();
        s.activeGameSetup = R"([{"id":"level-a"}])";
        s.hasAdOnGameSceneReload = false;
        s.qualityUpdateInterval = 77;
        // 12.75 and the colour parts below are exact in binary, so they come through the JSON text
        // without rounding.
        s.interstitialFrequency = 12.75f;
        // Relies on a default record already holding ad unit details; there must be a value to
        // reach through the arrow.
        s.AdUnitDetails->BannerAdUnit = {"banner-ios", "banner-android"};
        s.TestAdUnitDetails = AdUnitDetails{{}, {"ti-ios", "ti-android"}, {}};
        s.networkEDistributionId = {"dist-ios", "dist-android"};
        s.networkJAccountId = "account";
        s.BiddingKeys.AppId = {"bid-ios", "bid-android"};
        // Set, like the app token below, so that tests can show these values do not get into the
        // file.
        s.ProgressionAnalyticsKeys = {{"gk-ios", "gk-android"}, {"sk-ios", "sk-android"}};
        s.AttributionKeys.AppToken = {"apptoken-ios", "apptoken-android"};
        s.AttributionKeys.ReachLevelEvents = {{5, {"l5-ios", "l5-android"}}};
        s.AttributionKeys.ReachDayEvents = {{2, {"d2-ios", "d2-android"}}};
        s.attributionWatch.rewardedWatchEventId = {"rw-ios", "rw-android"};
        s.NotificationTexts = {{"Title", "Description", Emojis::TimeEmoji}};
        s.DebugOverrideValues = {{"isAdsEnabled", "false"}};
        s.SceneToLoadOnReady = "content/scenes/Game.scene";
        // This name and "GameKeys" are what RegisterAssets registers, so a test that compares the
        // references calls it before Changed.
        s.IntroTemplate = engine::Templates::Find("LoadingIntro");
        s.BackgroundColor = {0.25f, 0.5f, 0.75f, 1};
        s.LogoSprite = engine::Resources::LoadSprite("LumoLogo");
        s.LogLevel = LumoLogLevel::WARNING;
        s.csvFile = engine::Resources::LoadText("GameKeys");
        return s;
    }

    // Goes around the store, so a test can plant a file that Save would not write. A failed ASSERT
    // here ends only this helper, not the calling test.
    void WriteRaw(const std::string& bytes) {
        ASSERT_TRUE(engine::files::WriteAtomic(StorePath(), bytes));
    }

    // Builds the header by hand instead of through the store, so a change of the format shows up
    // as a failing test. The length counts the text alone, without the eight bytes before it.
    static std::string Framed(const std::string& text) {
        std::string bytes = "LFS1";
        // Shifting puts the lowest byte first on any machine: a text of 300 bytes, 0x12C, gives 2C
        // 01 00 00.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((text.size() >> (8 * i)) & 0xFF));
        return bytes + text;
    }

    // Has to use the same names as Changed. The sheet is just a header line, enough to recognise
    // its text after a load.
    void RegisterAssets() {
        engine::Templates::Register(
            engine::MakeTemplate("LoadingIntro", [](engine::GameObject&) {}));
        engine::Resources::Register("GameKeys", "Type,Data,Platform,Value\n");
    }

    // Doubles as the persistent data path, so the files a test saves stay in its own folder and
    // vanish with it.
    std::string folder_;
};

TEST_F(SettingsStoreTest, SavedRecordLoadsBackWithEveryStoredField) {
    RegisterAssets();
    LumoFrameworkSettings saved = Changed();
    // Created after the record is built, so only the save and the load are counted below.
    engine::LogCapture capture;

    ASSERT_TRUE(Store::SaveFrameworkSettings(saved));
    LumoFrameworkSettings loaded = Named();
    ASSERT_TRUE(Store::LoadFrameworkSettings(loaded));

    // This JSON leaves out the secrets, so the two sides match although only the saved record
    // holds analytics keys.
    EXPECT_EQ(WriteFrameworkSettings(loaded), WriteFrameworkSettings(saved));
    EXPECT_EQ(loaded.TestAdUnitDetails, saved.TestAdUnitDetails);
    EXPECT_EQ(loaded.AttributionKeys.ReachDayEvents, saved.AttributionKeys.ReachDayEvents);
    EXPECT_EQ(loaded.IntroTemplate, saved.IntroTemplate);
    ASSERT_NE(loaded.csvFile, nullptr);
    EXPECT_EQ(loaded.csvFile->text, "Type,Data,Platform,Value\n");
    EXPECT_FLOAT_EQ(loaded.interstitialFrequency, 12.75f);

    // An empty text is found in every message, so this counts all warnings.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, ""), 0);
    // The logged size is that of the whole file, header included, not of the JSON text.
    auto size = std::filesystem::file_size(StorePath());
    EXPECT_EQ(capture.Count(fmt::format("Saved framework settings ({} bytes)", size)), 1);
    EXPECT_EQ(capture.Count(fmt::format("Loaded framework settings ({} bytes)", size)), 1);
    // The log may tell sizes but no contents; a piece of the game setup and an ad unit id serve as
    // samples.
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("level-a"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("banner-ios"), std::string::npos) << entry.message;
    }
}

TEST_F(SettingsStoreTest, FileIsTheMagicTheLengthAndTheJsonText) {
    ASSERT_TRUE(Store::SaveFrameworkSettings(Changed()));
    auto bytes = engine::files::Read(StorePath());
    ASSERT_TRUE(bytes);
    // Has to come before the reads at fixed positions below.
    ASSERT_GE(bytes->size(), 8u);
    EXPECT_EQ(bytes->substr(0, 4), "LFS1");
    uint32_t length = 0;
    // The cast to unsigned char is needed where char is signed: a byte of 0x80 or more would
    // otherwise be widened with ones and spoil the higher bytes of the length.
    for (int i = 0; i < 4; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>((*bytes)[4 + i])) << (8 * i);
    EXPECT_EQ(length, bytes->size() - 8);
    // With the last argument false, bad text gives a discarded value instead of an exception, and
    // is_object then fails the test cleanly.
    auto document = json::parse(bytes->substr(8), nullptr, false);
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document["qualityUpdateInterval"], 77);
}

TEST_F(SettingsStoreTest, SecretsAreNeverStoredAndALoadLeavesThemAsTheyAre) {
    LumoFrameworkSettings saved = Changed();
    ASSERT_TRUE(Store::SaveFrameworkSettings(saved));
    auto bytes = engine::files::Read(StorePath());
    ASSERT_TRUE(bytes);
    // The last two entries are member names: they show that the members are left out altogether
    // and not written with empty values.
    for (const char* secret : {"gk-ios", "gk-android", "sk-ios", "sk-android", "apptoken-ios",
                               "apptoken-android", "ProgressionAnalyticsKeys", "AppToken"})
        EXPECT_EQ(bytes->find(secret), std::string::npos) << secret;

    // Starts with secrets of its own but no game key. A load has to leave both as they are: the
    // secrets are not cleared, and the game key is not filled from the saved record.
    LumoFrameworkSettings kept = Named();
    kept.ProgressionAnalyticsKeys.SecretKey = {"mine-ios", "mine-android"};
    kept.AttributionKeys.AppToken = {"my-token-ios", "my-token-android"};
    ASSERT_TRUE(Store::LoadFrameworkSettings(kept));
    EXPECT_EQ(kept.ProgressionAnalyticsKeys.SecretKey,
              (LumoPlatformSpecificString{"mine-ios", "mine-android"}));
    EXPECT_TRUE(kept.ProgressionAnalyticsKeys.GameKey.iOS.empty());
    EXPECT_EQ(kept.AttributionKeys.AppToken,
              (LumoPlatformSpecificString{"my-token-ios", "my-token-android"}));
    // The level events share an object with the app token, so the token is skipped alone and not
    // the whole AttributionKeys member.
    EXPECT_EQ(kept.AttributionKeys.ReachLevelEvents, saved.AttributionKeys.ReachLevelEvents);
}

TEST_F(SettingsStoreTest, SecretsInAFileAreIgnored) {
    // The header is valid, so the file is accepted; the threshold of 20 proves that the document
    // was read and only the secrets were passed over.
    WriteRaw(Framed(R"({"ProgressionAnalyticsKeys": {"GameKey": {"ios": "planted"}},
                        "AttributionKeys": {"AppToken": {"ios": "planted"}},
                        "lowFPSThreshold": 20})"));
    LumoFrameworkSettings s = Named();
    ASSERT_TRUE(Store::LoadFrameworkSettings(s));
    EXPECT_EQ(s.lowFPSThreshold, 20);
    EXPECT_TRUE(s.ProgressionAnalyticsKeys.GameKey.iOS.empty());
    EXPECT_TRUE(s.AttributionKeys.AppToken.iOS.empty());
}

TEST_F(SettingsStoreTest, MissingFileGivesFalseAndChangesNothing) {
    // Starts from changed values, since a load that reset the record to defaults would go
    // unnoticed on a default one.
    LumoFrameworkSettings s = Changed();
    const json before = WriteFrameworkSettings(s);
    engine::LogCapture capture;
    EXPECT_FALSE(Store::LoadFrameworkSettings(s));
    EXPECT_EQ(WriteFrameworkSettings(s), before);
    // A file that is not there is no error, unlike one in the wrong format.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(SettingsStoreTest, AFileNotInTheStoreFormatIsRefusedAndKeptAside) {
    const std::string valid = R"({"lowFPSThreshold": 20})";
    std::string wrongLength = Framed(valid);
    // Raises the lowest byte of the length: the header now announces 24 bytes where 23 follow.
    wrongLength[4] = static_cast<char>(wrongLength[4] + 1);
    // The cases fail at different steps. The first two are too short for a header, and the next
    // two do not start with the magic. Then the length disagrees with what follows: "truncated"
    // keeps 12 bytes, the header and 4 of 23 text bytes, and "trailing bytes" has 25. The last two
    // have a correct header, so only their text can be refused.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"short header", "LFS1"},
        {"plain JSON", valid},
        {"wrong magic", "LFS2" + Framed(valid).substr(4)},
        {"wrong length", wrongLength},
        {"truncated", Framed(valid).substr(0, 12)},
        {"trailing bytes", Framed(valid) + "xx"},
        {"not JSON", Framed("{not json")},
        {"not an object", Framed("[1, 2, 3]")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteRaw(bytes);
        // A copy left by the previous case would satisfy the check at the end of the loop.
        std::filesystem::remove(StorePath() + ".corrupt");
        LumoFrameworkSettings s = Changed();
        const json before = WriteFrameworkSettings(s);
        engine::LogCapture capture;

        EXPECT_FALSE(Store::LoadFrameworkSettings(s));

        EXPECT_EQ(WriteFrameworkSettings(s), before);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "is not a settings store"), 1);
        EXPECT_TRUE(engine::files::Exists(StorePath() + ".corrupt"));
    }
}

TEST_F(SettingsStoreTest, AMemberOfTheWrongTypeKeepsTheRecordsValue) {
    WriteRaw(Framed(R"({"isAdsEnabled": "no", "lowFPSThreshold": 20})"));
    LumoFrameworkSettings s = Named();
    // Set before the load, so the check below sees the record's own value being kept.
    s.isAdsEnabled = false;
    engine::LogCapture capture;
    // One unfit member does not fail the load; it costs a warning and the other members are still
    // read.
    ASSERT_TRUE(Store::LoadFrameworkSettings(s));
    EXPECT_FALSE(s.isAdsEnabled);
    EXPECT_EQ(s.lowFPSThreshold, 20);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "isAdsEnabled should be a boolean"), 1);
}

// Every field of the record, in declaration order.
const std::vector<std::string> kFields = {"activeGameSetup",
                                          "hasAdOnGameSceneReload",
                                          "hasAdInFirstLevel",
                                          "hasAdOnLevelComplete",
                                          "hasAdOnMiniGameComplete",
                                          "hasAdOnStepComplete",
                                          "isOptimizationEnabled",
                                          "qualityUpdateInterval",
                                          "lowFPSThreshold",
                                          "lowFPSFramesToIgnoreAtStart",
                                          "canPlayWithNoInternet",
                                          "levelsBeforeNoInternetPopup",
                                          "AdUnitDetails",
                                          "TestAdUnitDetails",
                                          "networkAAppId",
                                          "networkAAppSignature",
                                          "networkBAppId",
                                          "networkCAppId",
                                          "networkDAppId",
                                          "networkEAppId",
                                          "networkEDistributionId",
                                          "networkFAppId",
                                          "networkGAppId",
                                          "networkGUserId",
                                          "networkHAppId",
                                          "networkIAppKey",
                                          "networkJAccountId",
                                          "networkKAppId",
                                          "BiddingKeys",
                                          "timeBeforeFirstInterstitial",
                                          "interstitialFrequency",
                                          "maxGameCountForInterstitial",
                                          "delayBetweenRewardedVideoAndInterstitial",
                                          "levelsBeforeFirstInterstitial",
                                          "isAdsEnabled",
                                          "ProgressionAnalyticsKeys",
                                          "SocialAppId",
                                          "AttributionKeys",
                                          "attributionWatch",
                                          "shouldShowTrackingNew",
                                          "isAppTrackingStartsNativeNew",
                                          "appTrackingOkButton",
                                          "appTrackingTermsButton",
                                          "NotificationTexts",
                                          "isNotificationEnabled",
                                          "appleStoreIdForRating",
                                          "firstRatingThreshold",
                                          "appRaterPostponeCooldownInSeconds",
                                          "appRaterMinimumNumberOfGamesPlayed",
                                          "isAppRaterEnabled",
                                          "DebugOverrideValues",
                                          "SceneToLoadOnReady",
                                          "IntroTemplate",
                                          "BackgroundColor",
                                          "FillerColor",
                                          "AppleStoreId",
                                          "AdsApplicationIdentifier",
                                          "latestAppVersion",
                                          "LogoSprite",
                                          "CompanySprite",
                                          "LogLevel",
                                          "csvFile"};

TEST_F(SettingsStoreTest, WriterAndReaderCoverEveryField) {
    std::vector<std::string> written;
    const json document = WriteFrameworkSettings(LumoFrameworkSettings{});
    for (const auto& [member, value] : document.items())
        written.push_back(member);
    std::vector<std::string> stored;
    // This member holds nothing but secrets, so the writer omits it whole. AttributionKeys stays
    // in the list because only its token is left out.
    for (const auto& field : kFields)
        if (field != "ProgressionAnalyticsKeys") stored.push_back(field);
    // Sorting both lists leaves only the set of names to compare. A member that is written but not
    // listed fails as surely as one that is listed but not written, so a new stored field has to
    // be added to kFields.
    std::sort(stored.begin(), stored.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, stored);

    // A value that fits no field type: reading it warns under the field's name.
    const json unfit = json::array({json::array({1})});
    for (const auto& field : kFields) {
        SCOPED_TRACE(field);
        LumoFrameworkSettings s;
        // A new capture for each field, so a warning from an earlier field is not counted again.
        engine::LogCapture capture;
        // The inner braces start with a string, so json builds an object with one member. Secrets
        // have to be read here, or ProgressionAnalyticsKeys would be passed over without its
        // warning. The result is true even though the only member is unfit.
        EXPECT_TRUE(ReadFrameworkSettings(json{{field, unfit}}, s, SecretFields::Read));
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "LumoFrameworkSettings: " + field), 1);
    }
}

TEST_F(SettingsStoreTest, TheFileIsNamedAfterTheAsset) {
    // Does not use Named, as the point is a name other than the one StorePath expects.
    LumoFrameworkSettings s;
    s.name = "OtherSettings";
    ASSERT_TRUE(Store::SaveFrameworkSettings(s));
    EXPECT_TRUE(engine::files::Exists(folder_ + "/OtherSettings.pso"));
    EXPECT_FALSE(engine::files::Exists(StorePath()));
}

}  // namespace
}  // namespace Lumoworks::Framework
