// Runs the game executable as a user would and checks what it leaves in its data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;

using GameRun = testsupport::ProcessRun;

// Each test runs the built executable against a folder of its own under the system's temporary
// directory. RunGame starts the child and waits for it to end; Start and Wait are separate for
// tests that must act on a running game, such as sending it a signal. The child learns of dataDir
// through --data-dir, so a test can plant files there before a run and read what is left after it.
// Runs within one test share dataDir, which is how a second run finds the first one's save.
class GameProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders: pid 4711 in HelpListsTheFlags gives lumo-e2e-4711-HelpListsTheFlags.
        root = fs::temp_directory_path() /
               ("lumo-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A test process that was killed never reached TearDown, and a later one can get the same
        // pid, so leftovers are cleared before use.
        fs::remove_all(root);
        fs::create_directories(root);
        // The path is set but the folder is not created, so a first run starts without a data
        // folder. WriteSave creates it for tests that need a save beforehand.
        dataDir = root / "data";
        // The output lies beside the data folder, so a test can remove dataDir between two runs
        // without touching it.
        outputFile = (root / "output").string();
    }
    void TearDown() override { fs::remove_all(root); }

    // Starts the game with its output going to a file; returns the child's pid.
    pid_t Start(std::vector<std::string> args) {
        // The program goes in front and the data folder at the end, so callers pass flags only.
        // Runs that are expected to be refused get --data-dir as well.
        args.insert(args.begin(), LUMO_GAME_BINARY);
        args.push_back("--data-dir");
        // Read at each start, so a test may point dataDir somewhere else between runs.
        args.push_back(dataDir.string());
        return testsupport::StartProcess(std::move(args), outputFile);
    }
    // Each run of a test names the same output file, so wait for one run before starting the next.
    GameRun Wait(pid_t pid) { return testsupport::WaitForProcess(pid, outputFile); }
    GameRun RunGame(std::vector<std::string> args) { return Wait(Start(std::move(args))); }

    // Throws if the file is missing or is not valid JSON, which fails the test. Call it once the
    // child has ended, so that no write is under way.
    nlohmann::json SaveFile() {
        std::ifstream in(dataDir / "Save.dat");
        return nlohmann::json::parse(in);
    }
    void WriteSave(const nlohmann::json& doc) {
        fs::create_directories(dataDir);
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // in the file before a child is started. An earlier save is replaced, not merged.
        std::ofstream(dataDir / "Save.dat") << doc.dump();
    }

    // Everything a test leaves, removed after it: the data folder and the output.
    fs::path root;
    fs::path dataDir;
    std::string outputFile;
};

// One value of each stored kind, tagged the way the save file tags them. 1.25 and 1234.5 are exact
// in binary, so they can be compared for equality after passing through a float or a double.
const nlohmann::json kTypedValues = {
    {"Lumo.LevelService.CurrentLevelNumber", {{"$type", "int"}, {"value", 4}}},
    {"Lumo.DataService.IsHapticEnabled", {{"$type", "bool"}, {"value", false}}},
    {"Lumo.FingerController.Scale", {{"$type", "float"}, {"value", 1.25}}},
    {"Lumo.CurrencyService.Currencies.Money", {{"$type", "double"}, {"value", 1234.5}}}};

// Every value read back and written again with its kind; the home menu's start of the game
// adds that the player is no longer new.
void ExpectKept(const nlohmann::json& saved) {
    for (const auto& [key, value] : kTypedValues.items())
        EXPECT_EQ(saved[key], value) << key;
    // The parentheses around the braced value keep its commas from being read as further macro
    // arguments.
    EXPECT_EQ(saved["Lumo.DataService.IsNewUser"],
              (nlohmann::json{{"$type", "bool"}, {"value", false}}));
}

TEST_F(GameProcessTest, HelpListsTheFlags) {
    GameRun run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--help", "--headless", "--frames", "--levels", "--seed", "--data-dir",
                             "--screenshot", "--log-level"})
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
    // The slash after the words makes this a check that the default folder is printed as an
    // absolute path.
    EXPECT_NE(run.output.find("by default /"), std::string::npos) << "the default data folder";
}

// "level 2  rlgl_02  RedLightGreenLightMiniGame  won  16.9 s  (33.3 s)": the level's own time,
// then the clock; the output has these lines and the summary, nothing else.
void ExpectLevelLinesAndTheSummaryOnly(const std::string& output, int levels) {
    // Group 1 is the outcome, 2 the level's own time and 3 the clock. The fields are two spaces
    // apart, and regex_match wants the whole line, so extra text at either end makes it no level
    // line.
    const std::regex level(
        R"(level \d+  \S+  \S+  (won|failed|skipped)  (\d+\.\d) s  \((\d+\.\d) s\))");
    std::istringstream lines(output);
    int printed = 0;
    double clock = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, level)) {
            ++printed;
            // A level's time must equal the clock's advance since the line before: after a clock
            // of 16.4, a level of 16.9 s ends at 33.3. With each figure rounded to a tenth by
            // itself, the two sides may differ by one tenth; 0.11 allows that and the
            // floating-point error. The clock starts at 0, so the first level's two figures have
            // to agree.
            EXPECT_NEAR(std::stod(m[3]) - clock, std::stod(m[2]), 0.11) << line;
            clock = std::stod(m[3]);
            continue;
        }
        // rfind with position 0 looks at the start of the line only, so this is a prefix test. An
        // empty line fails it too.
        EXPECT_TRUE(line.rfind("Quit after ", 0) == 0 || line.rfind("Levels: ", 0) == 0)
            << "only the level lines and the summary: " << line;
    }
    // The loop accepts any number of level lines, so missing or surplus ones show up here.
    EXPECT_EQ(printed, levels) << output;
}

TEST_F(GameProcessTest, ACleanHeadlessRunPrintsItsLevelsAndTheSummaryOnly) {
    GameRun run = RunGame({"--headless", "--levels", "2", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectLevelLinesAndTheSummaryOnly(run.output, 2);
}

TEST_F(GameProcessTest, WhenTheAdSdkAsksForConsentTheBotGivesItAndPlays) {
    const fs::path script = root / "consent.json";
    std::ofstream(script) << R"({"mediation":{"consentDialog":true,"gdprApplies":true}})";
    GameRun run =
        RunGame({"--headless", "--levels", "2", "--seed", "42", "--sdk-config", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectLevelLinesAndTheSummaryOnly(run.output, 2);
    EXPECT_NE(run.output.find("Levels: 2 played, 2 won"), std::string::npos) << run.output;
    // Asked for, then given.
    std::vector<std::string> consentCalls;
    // The record holds one JSON object per line, in the order of the calls, so the list built from
    // it shows order as well as presence.
    std::ifstream record(dataDir / "sdk_record.jsonl");
    for (std::string line; std::getline(record, line);) {
        // Not const on purpose: operator[] on a missing key then yields null, and the comparisons
        // below are false for records without that field.
        auto call = nlohmann::json::parse(line);
        if (call["sdk"] != "mediation") continue;
        if (call["call"] == "ShouldShowConsentDialog")
            consentCalls.push_back("asked " + call["answer"].dump());
        else if (call["call"] == "GrantConsent" || call["call"] == "RevokeConsent")
            consentCalls.push_back(call["call"]);
    }
    // Comparing the whole list also catches a second question, a revoked consent or a grant that
    // came before the question.
    EXPECT_EQ(consentCalls, (std::vector<std::string>{"asked true", "GrantConsent"}));
    std::ifstream prefs(dataDir / "prefs.json");
    EXPECT_EQ(nlohmann::json::parse(prefs)["ShouldAskForConsent"]["int"], 0)
        << "the consent popup has closed";
}

TEST_F(GameProcessTest, TheLogLevelChoosesTheLinesPrinted) {
    struct Case {
        const char* level;
        std::vector<const char*> shown, hidden;
    };
    // Each case gives the tags that must appear and those that must not. The error case demands
    // none, since a run without errors has nothing to print at that level.
    for (const Case& c :
         {Case{"error", {}, {"[warning]", "[info]", "[debug]"}},
          Case{"info", {"[info]"}, {"[debug]"}}, Case{"debug", {"[info]", "[debug]"}, {}}}) {
        GameRun run = RunGame({"--headless", "--frames", "120", "--log-level", c.level});
        ASSERT_EQ(run.exitCode, 0) << c.level << "\n" << run.output;
        for (const char* text : c.shown)
            EXPECT_NE(run.output.find(text), std::string::npos) << c.level << ": " << text;
        for (const char* text : c.hidden)
            EXPECT_EQ(run.output.find(text), std::string::npos) << c.level << ": " << text;
    }
    // Exit code 2 is the answer to a bad command line, as for an unknown flag; a run that cannot
    // go on, for want of a writable folder or an update, ends with 1.
    GameRun wrong = RunGame({"--log-level", "loud"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.output.find("--log-level takes error, warning, info or debug"),
              std::string::npos);
}

TEST_F(GameProcessTest, ADataFolderThatCannotBeWrittenStopsTheGameAtStart) {
    const fs::path file = root / "a-file";
    std::ofstream(file) << "not a folder";
    // Two paths that cannot become a folder: one is itself a file, the other would lie beneath
    // that file. A real folder without write permission joins them below.
    std::vector<fs::path> folders = {file, file / "under"};
    const fs::path readOnly = root / "read-only";
    // Root writes into a read-only folder all the same.
    if (::geteuid() != 0) {
        fs::create_directories(readOnly);
        // This replaces the whole mode, leaving read and enter (0500): the folder can be opened
        // and listed, but nothing can be created in it.
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        folders.push_back(readOnly);
    }
    for (const fs::path& folder : folders) {
        // Start reads dataDir, so changing it here sends the next run to this folder. TearDown
        // removes root, which holds all of them.
        dataDir = folder;
        GameRun run = RunGame({"--headless", "--levels", "1"});
        // The checks in this loop are EXPECTs, so a failure does not leave the test before the
        // permissions are restored below.
        EXPECT_EQ(run.exitCode, 1) << folder;
        EXPECT_NE(run.output.find("The data folder " + folder.string() + " cannot be written"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("Quit after"), std::string::npos) << "nothing is played";
    }
    // Gives the owner full rights back before TearDown removes the tree. When run as root the
    // folder was not made, hence the test for it.
    if (fs::exists(readOnly)) fs::permissions(readOnly, fs::perms::owner_all);
}

TEST_F(GameProcessTest, AnUpdateThatIsRequiredStopsAHeadlessRunAndSaysWhy) {
    const fs::path values = root / "update.json";
    std::ofstream(values) << R"({"latestAppVersion":"99.0"})";
    GameRun run = RunGame({"--headless", "--levels", "1", "--remote-config", values.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find("The update popup blocks the game: a newer version than 1.0.0 is required"),
        std::string::npos)
        << run.output;
    // The summary is still printed for a blocked run, with no level counted.
    EXPECT_NE(run.output.find("Levels: 0 played"), std::string::npos);
}

TEST_F(GameProcessTest, OneLevelQuitsWithItsRewardSaved) {
    GameRun run = RunGame({"--headless", "--levels", "1", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Levels: 1 played, 1 won"), std::string::npos) << run.output;
    EXPECT_GT(SaveFile()["Lumo.CurrencyService.Currencies.Money"]["value"].get<double>(), 0);
}

TEST_F(GameProcessTest, ALevelsResultAndRewardAreOnDiskBeforeTheGameQuits) {
    // No --levels or --frames is given, so the run has no end of its own set and lasts until the
    // kill.
    pid_t pid = Start({"--headless", "--seed", "7"});
    // Killed without a chance to save, once the first level's reward is in the save file.
    auto saved = [&](const char* key) -> double {
        std::ifstream in(dataDir / "Save.dat");
        // The file is read while the game may be replacing it. With exceptions off, a missing or
        // incomplete document parses to a discarded value, which is no object, and the result is 0
        // as for an absent key; the loop below then just asks again.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        return doc.is_object() && doc.contains(key) ? doc[key]["value"].get<double>() : 0;
    };
    const char* money = "Lumo.CurrencyService.Currencies.Money";
    // The deadline turns a game that never pays into a failed check instead of a hang. The steady
    // clock is not moved by changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (saved(money) <= 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // SIGKILL cannot be caught, so no quit handler runs and what is on disk was written during
    // play.
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    GameRun run = Wait(pid);
    // A killed process does not flush its own buffers, so finding this line in the file shows that
    // it was flushed while the game ran.
    EXPECT_NE(run.output.find("level 1  rlgl_01"), std::string::npos) << run.output;
    EXPECT_GT(saved(money), 0);
    // The saved number counts from 0, so one finished level makes it 1. It may be higher if
    // another level ended before the kill.
    EXPECT_GE(saved("Lumo.LevelService.CurrentLevelNumber"), 1);
}

TEST_F(GameProcessTest, UnknownFlagIsRefused) {
    GameRun run = RunGame({"--no-such-flag"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown flag --no-such-flag"), std::string::npos);
}

TEST_F(GameProcessTest, FirstRunWritesTheSaveFileAndASecondRunReadsItBack) {
    GameRun first =
        RunGame({"--headless", "--frames", "120", "--seed", "7", "--log-level", "info"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("App is running for the first time..."), std::string::npos);
    EXPECT_NE(first.output.find("Quit after 120 frames"), std::string::npos);
    EXPECT_TRUE(SaveFile().is_object());

    // Replaces the first run's save entirely, so the second run has just these four values to
    // read. IsNewUser is not among them: finding it afterwards shows that the game added it.
    WriteSave(kTypedValues);
    // Long enough for the start-up and the home menu's start of the game.
    GameRun second = RunGame({"--headless", "--frames", "480", "--log-level", "info"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Reading save data from disk..."), std::string::npos);
    EXPECT_EQ(second.output.find("App is running for the first time..."), std::string::npos);
    // The comparison is exact, so the 480 frames must also be too few to win a level, which would
    // raise the level number from 4 and the money from 1234.5.
    ExpectKept(SaveFile());
}

TEST_F(GameProcessTest, TheBotPlaysLevelsOneAfterAnotherAndTheSavedLevelAdvances) {
    GameRun run = RunGame({"--headless", "--levels", "3", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* line : {"level 1  rlgl_01  RedLightGreenLightMiniGame  won",
                             "level 2  bump_01  BumpMiniGame  won",
                             "level 3  arena_01  SurvivalArenaMiniGame  won",
                             "Levels: 3 played, 3 won, 0 failed, 0 skipped"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    // Printed levels count from 1 and the saved number from 0: after levels 1, 2 and 3 it is 3,
    // which stands for the level printed as 4.
    EXPECT_EQ(SaveFile()["Lumo.LevelService.CurrentLevelNumber"]["value"], 3);
}

TEST_F(GameProcessTest, TheLevelsTakeTheMiniGamesInTheOrderOfTheLevelSet) {
    // A seed with which the bot wins all four, so that each is played once.
    GameRun run = RunGame({"--headless", "--levels", "4", "--seed", "8"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Each level line up to its outcome: number, id and mini-game.
    const std::regex level(R"((level \d+  \S+  \S+)  .*)");
    std::vector<std::string> levels;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_match(line, m, level)) levels.push_back(m[1]);
    EXPECT_EQ(levels, (std::vector<std::string>{"level 1  rlgl_01  RedLightGreenLightMiniGame",
                                                "level 2  bump_01  BumpMiniGame",
                                                "level 3  arena_01  SurvivalArenaMiniGame",
                                                "level 4  rlgl_02  RedLightGreenLightMiniGame"}))
        << run.output;
}

TEST_F(GameProcessTest, MemoryDoesNotGrowWithTheLevelsPlayed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The sanitizer's allocator would hold freed memory back for a while; the game lets it go.
    const char* given = std::getenv("ASAN_OPTIONS");
    // Options already in the environment are kept in front, joined by a colon. The variable is set
    // in this process so that the children inherit it.
    const std::string options = (given ? std::string(given) + ":" : std::string()) +
                                "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
#endif
#endif
    GameRun one = RunGame({"--headless", "--levels", "1", "--seed", "7"});
    ASSERT_EQ(one.exitCode, 0) << one.output;
    // Without this the second run would go on from the first one's save. Both runs must start at
    // level 1 with the same seed for their peaks to be comparable.
    fs::remove_all(dataDir);
    GameRun many = RunGame({"--headless", "--levels", "10", "--seed", "7"});
    ASSERT_EQ(many.exitCode, 0) << many.output;
    ASSERT_NE(many.output.find("Levels: 10 played"), std::string::npos) << many.output;
    // Ten levels may peak at most a tenth above one: with 200000 KB after one level, up to 220000
    // KB passes. Levels that stayed in memory would add up beyond that.
    EXPECT_LE(static_cast<double>(many.peakMemoryKb), 1.1 * static_cast<double>(one.peakMemoryKb))
        << "peak memory after one level " << one.peakMemoryKb << " KB, after ten "
        << many.peakMemoryKb << " KB";
}

TEST_F(GameProcessTest, OnScreenTheLastFrameIsWrittenToTheScreenshotFile) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "No display (run under xvfb-run)";
    const std::string shot = dataDir.string() + "-shot.png";
    GameRun run = RunGame({"--frames", "90", "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Screenshot written to " + shot), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Quit after 90 frames"), std::string::npos);
    // Without a sound device one line says so; the drivers' own complaints are not shown.
    if (run.output.find("Audio: no audio device") != std::string::npos)
        EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    std::ifstream in(shot, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(shot);
    // 8 bytes of signature, 8 of chunk head and 4 each for width and height make 24, so this
    // guards the reads at 16 to 23 below.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The header's width and height (big-endian, after the signature and chunk head): a portrait
    // window.
    auto word = [&](size_t at) {
        // The step through uint8_t matters where char is signed: a byte such as E0 would otherwise
        // widen to FFFFFFE0 and spoil the upper bits. The bytes 00 00 01 E0 give 256 + 224 = 480.
        return (static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24) |
               (static_cast<uint32_t>(static_cast<uint8_t>(png[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<uint8_t>(png[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<uint8_t>(png[at + 3]));
    };
    EXPECT_GT(word(20), word(16));
    EXPECT_GT(word(16), 0u);
}

TEST_F(GameProcessTest, HeadlessRunsWriteNoScreenshot) {
    const std::string shot = dataDir.string() + "-shot.png";
    GameRun run = RunGame({"--headless", "--frames", "10", "--screenshot", shot});
    // The unusable flag is reported but does not fail the run.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--screenshot needs a window: no screenshot is written"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(GameProcessTest, ASecondStartGoesOnWhereTheFirstStoppedAndInstallsOnce) {
    // Two wins, each quitting run with the reward of its last level paid.
    GameRun first = RunGame({"--headless", "--levels", "2", "--seed", "5"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const double money = SaveFile()["Lumo.CurrencyService.Currencies.Money"]["value"];
    EXPECT_GT(money, 0);
    GameRun second = RunGame({"--headless", "--levels", "1", "--seed", "5"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The first run finished two levels and saved the number 2, so this run's first level is
    // printed as level 3.
    EXPECT_NE(second.output.find("level 3  arena_01"), std::string::npos) << second.output;
    EXPECT_GT(SaveFile()["Lumo.CurrencyService.Currencies.Money"]["value"].get<double>(), money);

    // The record of both runs, the first set aside by the second: the start-up's calls each
    // time, "NewInstall" only the first.
    int installs[2] = {}, dependencyChecks = 0, adInits = 0;
    // Index 0 is the older record, so installs[0] belongs to the first run and installs[1] to the
    // second.
    const char* files[2] = {"sdk_record.1.jsonl", "sdk_record.jsonl"};
    for (int run = 0; run < 2; ++run) {
        std::ifstream record(dataDir / files[run]);
        for (std::string line; std::getline(record, line);) {
            auto call = nlohmann::json::parse(line);
            installs[run] += call["call"] == "LogEvent" && call["name"] == "NewInstall";
            dependencyChecks +=
                call["sdk"] == "productAnalytics" && call["call"] == "CheckDependencies";
            adInits += call["sdk"] == "mediation" && call["call"] == "InitializeSdk";
            // Searched in the raw line, so a key is found whichever field it might be in.
            for (const char* secret : {"dummy-game-key", "dummy-secret-key", "dummy-app-token"})
                EXPECT_EQ(line.find(secret), std::string::npos) << "no key or token in the record";
        }
    }
    EXPECT_EQ(installs[0], 1);
    EXPECT_EQ(installs[1], 0);
    EXPECT_EQ(dependencyChecks, 2);
    EXPECT_EQ(adInits, 2);
}

TEST_F(GameProcessTest, QuitSignalsStillWriteTheSaveFileAndExitAsShellsExpect) {
    // Shells report a process ended by a signal as 128 plus the signal's number: SIGTERM is 15 and
    // gives 143, SIGINT is 2 and gives 130.
    for (auto [signal, exitCode] : {std::pair{SIGTERM, 143}, std::pair{SIGINT, 130}}) {
        SCOPED_TRACE(signal);
        // Written anew for each signal, so progress from the first round does not carry over into
        // the second.
        WriteSave(kTypedValues);
        pid_t pid = Start({"--headless", "--log-level", "info"});
        // Gives the game time to read the planted save before it is deleted; otherwise the values
        // checked below could not come back.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        fs::remove(dataDir / "Save.dat");  // only the quit can bring it back
        ASSERT_EQ(::kill(pid, signal), 0);
        GameRun run = Wait(pid);
        EXPECT_EQ(run.exitCode, exitCode) << run.output;
        EXPECT_NE(run.output.find("Writing save data to disk..."), std::string::npos);
        EXPECT_NE(run.output.find("Levels: "), std::string::npos) << "the summary";
        ASSERT_TRUE(fs::exists(dataDir / "Save.dat"));
        // The bot may have won levels before the signal came: the saved progress only goes on.
        nlohmann::json saved = SaveFile();
        for (const char* key : {"Lumo.DataService.IsHapticEnabled", "Lumo.FingerController.Scale"})
            EXPECT_EQ(saved[key], kTypedValues[key]) << key;
        EXPECT_GE(saved["Lumo.LevelService.CurrentLevelNumber"]["value"].get<int>(), 4);
        EXPECT_GE(saved["Lumo.CurrencyService.Currencies.Money"]["value"].get<double>(), 1234.5);
    }
}

}  // namespace
