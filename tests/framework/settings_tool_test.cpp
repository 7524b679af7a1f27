// The settings tool run as a process, as a developer runs it on the shipped record and sheet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Tests only read this record. Imports and edits go to the copy that SetUp makes, so one test
// cannot change what another starts from.
const std::string kShippedRecord = std::string(LUMO_ASSETS_DIR) + "/LumoFrameworkSettings.json";
const std::string kSampleSheet = std::string(LUMO_ASSETS_DIR) + "/GameKeys.sample.csv";

// Reads in binary, so two results compare byte for byte. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run in parallel processes out
        // of each other's folder.
        dir = fs::temp_directory_path() /
              ("settings_tool_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process that died before TearDown may have left a folder under the same id, and
        // copy_file fails if its target already exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
        record = (dir / "LumoFrameworkSettings.json").string();
        fs::copy_file(kShippedRecord, record);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Takes the arguments without the program, which is put in front here. It waits for the
    // process to end before returning, so runs in one test can share the output file name, and
    // files the tool wrote can be read straight away.
    testsupport::ProcessRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), SETTINGS_TOOL_BINARY);
        const std::string output = (dir / "output.txt").string();
        return testsupport::WaitForProcess(testsupport::StartProcess(args, output), output);
    }

    fs::path dir;
    std::string record;
};

TEST_F(SettingsToolTest, TheShippedRecordIsValid) {
    auto run = Run({"validate", kShippedRecord});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "LumoFrameworkSettings is valid for use.\n");
}

TEST_F(SettingsToolTest, AnInvalidRecordPrintsTheReportAndFails) {
    json document = json::parse(ReadText(record));
    document["AdUnitDetails"] = nullptr;
    // Both platforms are emptied, so the id counts as missing whichever platform the tool
    // validates for.
    document["networkBAppId"] = {{"ios", ""}, {"android", ""}};
    // The temporary stream closes at the end of this statement, so the tool finds the whole
    // document on disk.
    std::ofstream(record) << document.dump();
    auto run = Run({"validate", record});
    EXPECT_EQ(run.exitCode, 1);
    // The null record is reported twice, once as a member of the settings and once as a null
    // object. The empty id is reported once.
    EXPECT_EQ(run.output,
              "LumoFrameworkSettings is invalid! Please check\n"
              "--LumoFrameworkSettings\n----The AdUnitDetails is null.\n"
              "----The networkBAppId is empty or null.\n"
              "--Object Validation\n----Object is null.\n");
}

TEST_F(SettingsToolTest, TheSampleSheetImportsIntoACopyAndKeepsTheOtherFields) {
    // Taken before the import, which rewrites the same file.
    const json before = json::parse(ReadText(record));
    auto run = Run({"import", kSampleSheet, record});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("sample-"), std::string::npos) << "no id or key is printed";
    const json after = json::parse(ReadText(record));

    EXPECT_EQ(after["AdUnitDetails"]["BannerAdUnit"]["android"], "sample-banner-android");
    EXPECT_EQ(after["networkKAppId"], "sample-network-k-app");
    EXPECT_EQ(after["ProgressionAnalyticsKeys"]["SecretKey"]["ios"], "sample-secret-key-ios");
    const json& levels = after["AttributionKeys"]["ReachLevelEvents"];
    // Stops the test on a different count, since the loop indexes both lists by the same position.
    // The sheet supplies event ids, while each levelIndex must stay as it was.
    ASSERT_EQ(levels.size(), before["AttributionKeys"]["ReachLevelEvents"].size());
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i]["levelIndex"],
                  before["AttributionKeys"]["ReachLevelEvents"][i]["levelIndex"]);
    EXPECT_EQ(levels[0]["eventId"]["ios"], "sample-level5-ios");

    // Top-level members the import may change, besides those whose names start with "network". The
    // rest must come out equal.
    const std::vector<std::string> imported = {"AdUnitDetails",
                                               "TestAdUnitDetails",
                                               "BiddingKeys",
                                               "AdsApplicationIdentifier",
                                               "ProgressionAnalyticsKeys",
                                               "AttributionKeys"};
    for (const auto& [key, value] : before.items()) {
        const bool isImported = key.rfind("network", 0) == 0 ||
                                std::find(imported.begin(), imported.end(), key) != imported.end();
        if (!isImported) EXPECT_EQ(after[key], value) << key;
    }
    // AttributionKeys is skipped by the loop because its events change, so the token inside it is
    // compared on its own.
    EXPECT_EQ(after["AttributionKeys"]["AppToken"], before["AttributionKeys"]["AppToken"]);
    EXPECT_EQ(after.size(), before.size());

    auto validate = Run({"validate", record});
    EXPECT_EQ(validate.exitCode, 0) << validate.output;
}

TEST_F(SettingsToolTest, AMissingOrRefusedSheetLeavesTheFileAsItWas) {
    const std::string bad = (dir / "bad.csv").string();
    // The header names four columns but the row has three fields, so the row has no Value.
    std::ofstream(bad) << "Type,Data,Platform,Value\nNetworkK,App ID,Both\n";
    const std::string original = ReadText(record);
    for (const std::string& sheet : {(dir / "missing.csv").string(), bad}) {
        SCOPED_TRACE(sheet);
        auto run = Run({"import", sheet, record});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("nothing imported"), std::string::npos) << run.output;
        EXPECT_EQ(ReadText(record), original);
    }
    // A record that cannot be read gives the same exit code as an invalid one; only the message
    // tells them apart.
    auto run = Run({"validate", (dir / "missing.json").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot read"), std::string::npos) << run.output;
}

TEST_F(SettingsToolTest, HelpDocumentsTheColumnsAndMarkers) {
    auto run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* text : {"Type", "Platform", "MediationAdUnit", "ProgressionAnalytics",
                             "HeaderBidding", "Attribution", "NetworkK"})
        EXPECT_NE(run.output.find(text), std::string::npos) << text;
    // A command without its path is a usage error with its own exit code, 2, apart from the 1 of a
    // failed validate or import.
    EXPECT_EQ(Run({"validate"}).exitCode, 2);
}

}  // namespace
