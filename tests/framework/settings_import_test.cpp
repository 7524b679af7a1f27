/*
 * Runs the CSV import of the settings record from sheet text to record, and from the record into a
 * JSON document. Most tests start from a record filled with old values, so an overwritten field
 * can be told from one that was cleared or left alone. A refused sheet has to leave the whole
 * record as it was, and ids, keys and tokens must not reach a log.
 */
#include "framework/lumo_framework_settings_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/lumo_csv_parser.h"
#include "framework/lumo_framework_settings_store.h"
#include "framework/lumo_log.h"
#include "framework/text_asset_extension.h"

namespace Lumoworks::Framework {
namespace {

using S = LumoFrameworkSettings;
using nlohmann::json;

// The asset name given here is the one the refusal messages quote.
engine::TextAssetRef Sheet(const std::string& text) {
    return std::make_shared<engine::TextAsset>(engine::TextAsset{"Game Keys.csv", text});
}

const char* kHeader = "Type,Data,Platform,Value\n";

// Every field of the record, the secret ones included.
json Everything(const S& s) {
    // The writer leaves out the analytics keys and the app token. They are added by hand, or a
    // before and after comparison would miss a change to one of them.
    json all = WriteFrameworkSettings(s);
    all["GameKey"] = {s.ProgressionAnalyticsKeys.GameKey.iOS,
                      s.ProgressionAnalyticsKeys.GameKey.android};
    all["SecretKey"] = {s.ProgressionAnalyticsKeys.SecretKey.iOS,
                        s.ProgressionAnalyticsKeys.SecretKey.android};
    all["AppToken"] = {s.AttributionKeys.AppToken.iOS, s.AttributionKeys.AppToken.android};
    return all;
}

// The level indexes 5 and 10 and the day indexes 1 and 3 matter: the import hands them on to new
// tokens by position. csvFile stays unset, so each test chooses its own sheet.
S FilledRecord() {
    S s;
    s.name = "Settings";
    s.AdUnitDetails = AdUnitDetails{{"old-banner-ios", "old-banner-android"}, {}, {}};
    s.networkKAppId = "old-network-k";
    s.ProgressionAnalyticsKeys = {{"old-game-ios", "old-game-android"}, {}};
    s.AttributionKeys.AppToken = {"old-token-ios", "old-token-android"};
    s.AttributionKeys.ReachLevelEvents = {{5, {"old-5-ios", "old-5-android"}},
                                          {10, {"old-10-ios", "old-10-android"}}};
    s.AttributionKeys.ReachDayEvents = {{1, {"old-d1", "old-d1"}}, {3, {"old-d3", "old-d3"}}};
    s.latestAppVersion = "2.0.0";
    return s;
}

class SettingsImportTest : public ::testing::Test {
  protected:
    // The level is shared by the whole process and one test changes it. Resetting it here works
    // even when that test ends early on a failed ASSERT.
    void TearDown() override { LumoLog::SetLogLevel(LumoLogLevel::ERROR); }
    engine::LogCapture logs;
};

TEST_F(SettingsImportTest, TheSheetFillsIdsKeysAndTokensPerPlatform) {
    S s = FilledRecord();
    // Some rows end in CRLF and others in a plain line feed, and most ids are given for one
    // platform only, so trimming and the empty other half are both covered.
    s.csvFile = Sheet(std::string(kHeader) +
                      "MediationAdUnit,Banner,iPhone,banner-ios\r\n"
                      "MediationAdUnit,Banner,Android,banner-android\r\n"
                      "MediationAdUnit,Rewarded,Android,rewarded-android\r\n"
                      "MediationTestAdUnit,Interstitial,iPhone,test-interstitial-ios\n"
                      "NetworkA,App ID,iPhone,a-id-ios\n"
                      "NetworkA,App Signature,Android,a-signature-android\n"
                      "NetworkC,Whatever,Android,c-android\n"
                      "NetworkI,App Key,Both,i-key\n"
                      "NetworkJ,Account ID,Android,j-account\n"
                      "HeaderBidding,Interstitial,Android,bid-interstitial\n"
                      "ProgressionAnalytics,Game Key,iPhone,game-ios\n"
                      "ProgressionAnalytics,Secret Key,Android,secret-android\n"
                      "MediationApp,App ID,Android,ads-app-android\n");
    ASSERT_TRUE(s.ParseFromCsv());

    EXPECT_EQ(*s.AdUnitDetails,
              (AdUnitDetails{{"banner-ios", "banner-android"}, {}, {"", "rewarded-android"}}))
        << "carriage returns are trimmed; an id no row names gets no string";
    EXPECT_EQ(s.TestAdUnitDetails, (AdUnitDetails{{}, {"test-interstitial-ios", ""}, {}}));
    EXPECT_EQ(s.networkAAppId, (LumoPlatformSpecificString{"a-id-ios", ""}));
    EXPECT_EQ(s.networkAAppSignature, (LumoPlatformSpecificString{"", "a-signature-android"}));
    // The Data cell of the NetworkC row is "Whatever" and the id still arrives, so that cell does
    // not choose the field for this network.
    EXPECT_EQ(s.networkCAppId, (LumoPlatformSpecificString{"", "c-android"}));
    // A field with one string instead of a platform pair takes the value under either kind of row:
    // Both here, Android for the account id below.
    EXPECT_EQ(s.networkIAppKey, "i-key");
    EXPECT_EQ(s.networkJAccountId, "j-account");
    // The record held "old-network-k" before, so an id without a row is cleared, not kept.
    EXPECT_EQ(s.networkKAppId, "") << "the sheet has no row for it";
    // The interstitial is the third pair here but the second in AdUnitDetails, so the two
    // initializers cannot be copied from one another.
    EXPECT_EQ(s.BiddingKeys, (BiddingKeys{{}, {}, {"", "bid-interstitial"}}));
    EXPECT_EQ(s.ProgressionAnalyticsKeys,
              (ProgressionAnalyticsKeys{{"game-ios", ""}, {"", "secret-android"}}));
    EXPECT_EQ(s.AdsApplicationIdentifier, (LumoPlatformSpecificString{"", "ads-app-android"}));
    // Unlike the ids above, the app token keeps its old value when the sheet has no row for it.
    EXPECT_EQ(s.AttributionKeys.AppToken,
              (LumoPlatformSpecificString{"old-token-ios", "old-token-android"}));
    EXPECT_EQ(s.latestAppVersion, "2.0.0");
}

TEST_F(SettingsImportTest, MoreTokensThanTheOldListKeepTheIndexesByPositionAndStartNewOnesAtZero) {
    S s = FilledRecord();
    // The rows of one token are mixed with rows of others, so the two platforms have to be joined
    // by token name and not by neighbouring lines. The lumoevent_ names go to the level list and
    // the appopen_ name to the day list.
    s.csvFile = Sheet(std::string(kHeader) +
                      "Attribution,lumoevent_a,iPhone,a-ios\n"
                      "Attribution,lumoevent_b,Android,b-android\n"
                      "Attribution,lumoevent_a,Android,a-android\n"
                      "Attribution,appopen_first,iPhone,first-ios\n"
                      "Attribution,lumoevent_c,iPhone,c-ios\n"
                      "Attribution,lumoevent_b,iPhone,b-ios\n"
                      "Attribution,lumoevent_c,Android,c-android\n");
    ASSERT_TRUE(s.ParseFromCsv());
    // Tokens a and b take the old indexes 5 and 10 from positions 0 and 1; c is third, finds no
    // old entry and gets 0.
    EXPECT_EQ(s.AttributionKeys.ReachLevelEvents,
              (std::vector<ReachLevelEvent>{{5, {"a-ios", "a-android"}},
                                            {10, {"b-ios", "b-android"}},
                                            {0, {"c-ios", "c-android"}}}));
    // One token meets two old entries: it takes day 1 from the first, and the entry for day 3 is
    // dropped. No Android row names it, so that half is empty.
    EXPECT_EQ(s.AttributionKeys.ReachDayEvents,
              (std::vector<ReachDayEvent>{{1, {"first-ios", ""}}}))
        << "fewer tokens than the old list shorten it";
}

struct RefusedSheet {
    const char* name;
    std::string text;
    // Looked up in the error log; some cases give only the beginning of the message.
    const char* error;
};

TEST_F(SettingsImportTest, ARefusedSheetChangesNothingAndNamesTheLine) {
    // Several cases put a good NetworkK row before the bad line. An importer that wrote row by row
    // would already have changed the record by then, so the whole sheet has to be checked first.
    // An empty line inside the text counts as one field and is refused as too short.
    const std::vector<RefusedSheet> cases = {
        {"a short line", std::string(kHeader) + "NetworkK,App ID,Both,k\nNetworkI,App Key,Both\n",
         "Line 3 of Game Keys.csv has 3 fields where the first line has 4; nothing is imported"},
        {"a short last line", std::string(kHeader) + "NetworkK,App ID,Both,k\nNetworkI\n",
         "Line 3 of Game Keys.csv has 1 fields"},
        {"an empty line inside", std::string(kHeader) + "\nNetworkK,App ID,Both,k\n",
         "Line 2 of Game Keys.csv has 1 fields"},
        {"a comma inside a field", std::string(kHeader) + "NetworkK,App ID,Both,k,with comma\n",
         "Line 2 of Game Keys.csv has 5 fields where the first line has 4; a field with a comma "
         "inside is refused"},
        {"a quoted field",
         std::string(kHeader) + "NetworkK,App ID,Both,k\nNetworkI,App Key,Both,\"i\"\n",
         "Line 3 of Game Keys.csv: field 4 holds a quote; quoted fields are refused"},
        {"too few columns", "Type,Data,Value\nNetworkK,App ID,k\n",
         "Game Keys.csv has 3 columns; a sheet needs Type, Data, Platform and Value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture belongs to the fixture and lives through the whole loop; without this the
        // closing message would add up from case to case.
        logs.Clear();
        S s = FilledRecord();
        s.csvFile = Sheet(c.text);
        // Taken after csvFile is set, because the record's JSON includes that field.
        const json before = Everything(s);
        EXPECT_FALSE(s.ParseFromCsv());
        EXPECT_EQ(Everything(s), before);
        EXPECT_EQ(logs.Count(engine::LogLevel::Error, c.error), 1);
        EXPECT_EQ(logs.Count(engine::LogLevel::Error,
                             "The settings import stopped; Settings keeps its values."),
                  1);
    }
}

TEST_F(SettingsImportTest, WithoutASheetNothingIsImported) {
    S s = FilledRecord();
    const json before = Everything(s);
    // A missing sheet is a logged error and not an empty import, which would clear the ids.
    EXPECT_FALSE(s.ParseFromCsv());
    EXPECT_EQ(Everything(s), before);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "CSV File is null."), 1);
}

TEST_F(SettingsImportTest, TheImportWritesNoIdKeyOrTokenIntoALog) {
    // Debug lines have to be let through, or the check could pass just because they were held
    // back.
    LumoLog::SetLogLevel(LumoLogLevel::DEBUG);
    std::vector<std::string> lumoLines;
    auto token = LumoLog::OnLog.Subscribe(
        [&](std::string tag, std::string message) { lumoLines.push_back(tag + " " + message); });
    const std::vector<std::string> secrets = {"SECRET-GAME", "SECRET-KEY", "SECRET-TOKEN",
                                              "SECRET-REFUSED"};
    // The first sheet is well formed; the others are refused for a fifth field, a quote and a
    // short line. A refusal may name the place, but must not quote the cell.
    for (const std::string& text :
         {std::string(kHeader) + "ProgressionAnalytics,Game Key,iPhone,SECRET-GAME\n"
                                 "ProgressionAnalytics,Secret Key,iPhone,SECRET-KEY\n"
                                 "Attribution,lumoevent_x,iPhone,SECRET-TOKEN\n",
          std::string(kHeader) + "ProgressionAnalytics,Secret Key,iPhone,SECRET-REFUSED,x\n",
          std::string(kHeader) + "ProgressionAnalytics,Secret Key,iPhone,\"SECRET-REFUSED\"\n",
          std::string(kHeader) + "ProgressionAnalytics,SECRET-REFUSED\n"}) {
        S s = FilledRecord();
        s.csvFile = Sheet(text);
        s.ParseFromCsv();
    }
    // The listener holds a reference to the local lumoLines, so it must be gone before the test
    // returns, which the ASSERT below can bring about early.
    LumoLog::OnLog.Unsubscribe(token);
    // Keeps the search from passing on an empty log: four imports, at least four entries.
    ASSERT_GE(logs.Entries().size(), 4u);
    for (const auto& secret : secrets) {
        EXPECT_EQ(logs.Count(secret), 0) << secret;
        for (const auto& line : lumoLines)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(SettingsImportTest, TheMatrixTakesAFinalLineFeedAsTheEndOfTheText) {
    // A plain split at line feeds would give the first text a third row with one empty field, and
    // the import would refuse that as too short.
    for (const std::string& text : {std::string("a,b\nc,d\n"), std::string("a,b\nc,d")}) {
        auto matrix = TextAssetExtension::CreateCsvMatrix(Sheet(text));
        ASSERT_TRUE(matrix.has_value());
        EXPECT_EQ(*matrix, (CsvMatrix{{"a", "b"}, {"c", "d"}}));
    }
    // A null asset gives an empty matrix and not an empty optional, so has_value alone does not
    // mean there are rows.
    auto none = TextAssetExtension::CreateCsvMatrix(nullptr);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST_F(SettingsImportTest, TheRowsTakeTheirPlatformFromTheThirdColumn) {
    // "Android phones" counts as Android, so the match is not on the whole cell, and an empty
    // platform ends up as iPhone. Carriage returns go from both ends of the value, and the fifth
    // column is ignored.
    auto rows = LumoCsvParser().Parse(
        Sheet("Type,Data,Platform,Value,Note\nA,B,Android phones,\r\rv\r\r,n\nC,D,iPhone,w,\n"
              "E,F,,x,\n"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows,
              (std::vector<GameKeysData>{{"A", "B", engine::RuntimePlatform::Android, "v"},
                                         {"C", "D", engine::RuntimePlatform::IPhonePlayer, "w"},
                                         {"E", "F", engine::RuntimePlatform::IPhonePlayer, "x"}}));
}

TEST_F(SettingsImportTest, TheDocumentKeepsEveryMemberTheImportDoesNotFill) {
    S s = FilledRecord();
    s.csvFile = Sheet(std::string(kHeader) +
                      "NetworkK,App ID,Both,new-k\n"
                      "ProgressionAnalytics,Game Key,Android,new-game\n"
                      "Attribution,appopen_x,Android,new-day\n");
    ASSERT_TRUE(s.ParseFromCsv());
    // ordered_json keeps members in the order of the text, where plain json sorts them by name;
    // the check on the first member depends on it.
    auto document = nlohmann::ordered_json::parse(R"({
        "latestAppVersion": "9.9.9",
        "custom": {"kept": true},
        "networkKAppId": "old",
        "AttributionKeys": {"AppToken": {"ios": "t-ios", "android": "t-android"},
                            "ReachLevelEvents": []},
        "SceneToLoadOnReady": "Main"
    })");
    SettingsImport::WriteImportedFields(s, document);

    EXPECT_EQ(document["latestAppVersion"], "9.9.9") << "not the record's: the sheet names none";
    EXPECT_EQ(document["custom"], nlohmann::ordered_json::parse(R"({"kept": true})"));
    EXPECT_EQ(document["SceneToLoadOnReady"], "Main");
    EXPECT_EQ(document["networkKAppId"], "new-k");
    // The document had no such member, so the import adds it.
    EXPECT_EQ(document["ProgressionAnalyticsKeys"]["GameKey"]["android"], "new-game");
    // The record holds "old-token-ios", but no row names the token, so the document's own stays.
    EXPECT_EQ(document["AttributionKeys"]["AppToken"]["ios"], "t-ios");
    // Day 1 comes from the record's first old entry, by position.
    EXPECT_EQ(document["AttributionKeys"]["ReachDayEvents"][0]["dayIndex"], 1);
    EXPECT_EQ(document["AttributionKeys"]["ReachDayEvents"][0]["eventId"]["android"], "new-day");
    EXPECT_EQ(document.begin().key(), "latestAppVersion") << "members stay in their place";

    S reread;
    // The secret fields have to be read here, or the reread analytics keys would stay empty and
    // the comparison below would fail.
    ReadFrameworkSettings(json(document), reread, SecretFields::Read);
    EXPECT_EQ(reread.networkKAppId, s.networkKAppId);
    EXPECT_EQ(reread.AdUnitDetails, s.AdUnitDetails);
    EXPECT_EQ(reread.ProgressionAnalyticsKeys, s.ProgressionAnalyticsKeys);
    // The app token is not compared, as document and record differ there on purpose.
    EXPECT_EQ(reread.AttributionKeys.ReachLevelEvents, s.AttributionKeys.ReachLevelEvents);
    EXPECT_EQ(reread.AttributionKeys.ReachDayEvents, s.AttributionKeys.ReachDayEvents);
}

}  // namespace
}  // namespace Lumoworks::Framework
