/*
 * Exercises a keyed store that lives in memory and is mirrored to one JSON file. Most tests change
 * the store through static calls, push it out with Write, OnPause or OnQuit, and then check the
 * file through FileJson or load it back with Read. Others plant a damaged file first and check
 * what Read keeps, logs and sets aside. Because the calls are static, the tests count on starting
 * without keys left by another test. The last test forks, so that a file size limit and a failed
 * write stay in the child.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/application_tracker.h"
#include "core/runtime_initialize.h"
#include "core/save_service.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::SaveSystem::SaveService;

class SaveServiceTest : public testsupport::WorldTest {
  protected:
    // Parses the file afresh at each call, so a test can compare its state before and after a
    // write. If the file is missing the expectation fails, but the text "null" is parsed instead,
    // so the caller goes on with a JSON null rather than an empty optional.
    nlohmann::json FileJson() {
        auto text = engine::files::Read(SaveService::SaveFullPath());
        EXPECT_TRUE(text.has_value());
        return nlohmann::json::parse(text.value_or("null"));
    }
    // ASSERT_TRUE returns from this helper alone; the calling test is marked as failed but carries
    // on.
    void WriteFile(const std::string& text) {
        ASSERT_TRUE(engine::files::WriteAtomic(SaveService::SaveFullPath(), text));
    }
};

TEST_F(SaveServiceTest, FirstRunWritesAnEmptyMap) {
    engine::LogCapture log;
    SaveService::Read();
    EXPECT_LT(log.IndexOf("App is running for the first time..."),
              log.IndexOf("Writing save data to disk..."));
    // The order check above could also pass if a message that was never logged had a negative
    // index, so this one shows that the message is really there.
    EXPECT_GE(log.IndexOf("App is running for the first time..."), 0);
    EXPECT_EQ(FileJson(), nlohmann::json::object());
    EXPECT_TRUE(SaveService::HasSave());
}

TEST_F(SaveServiceTest, EveryKindReadsBackAsThatKind) {
    SaveService::Read();
    SaveService::Set<bool>("b", true);
    SaveService::Set<int32_t>("i", -7);
    SaveService::Set<float>("f", 0.1f);
    SaveService::Set<double>("d", 1e300);
    // JSON has no number for NaN, so this value needs a form of its own in the file. It is checked
    // with isnan below because NaN never equals itself.
    SaveService::Set<double>("nan", std::nan(""));
    SaveService::Write();

    SaveService::Read();
    EXPECT_EQ(SaveService::Get<bool>("b", false), true);
    EXPECT_EQ(SaveService::Get<int32_t>("i", 0), -7);
    // Compared exactly: the text in the file must carry enough digits to give back the same float,
    // not a near one.
    EXPECT_EQ(SaveService::Get<float>("f", 0), 0.1f);
    EXPECT_EQ(SaveService::Get<double>("d", 0), 1e300);
    EXPECT_TRUE(std::isnan(SaveService::Get<double>("nan", 0)));
    EXPECT_EQ(FileJson()["i"]["$type"], "int");
    EXPECT_EQ(FileJson()["f"]["$type"], "float");
}

TEST_F(SaveServiceTest, GetOfTheWrongKindGivesTheDefaultAndLogs) {
    SaveService::Set<int32_t>("level", 3);
    engine::LogCapture log;
    EXPECT_EQ(SaveService::Get<float>("level", 1.5f), 1.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "level"), 1);
    // The failed read as a float must leave the stored int as it was.
    EXPECT_EQ(SaveService::Get<int32_t>("level", 0), 3);
}

TEST_F(SaveServiceTest, MissingKeyGivesTheDefaultWithoutStoringIt) {
    EXPECT_EQ(SaveService::Get<int32_t>("absent", 42), 42);
    EXPECT_EQ(SaveService::Get<int32_t>("", 5), 5);
    SaveService::Write();
    // Had Get stored its default, the Write above would have put "absent" into the file.
    EXPECT_FALSE(FileJson().contains("absent"));
}

TEST_F(SaveServiceTest, EmptyKeyIsRefused) {
    engine::LogCapture log;
    SaveService::Set<bool>("", true);
    EXPECT_EQ(log.Count("Key is null or empty"), 1);
    SaveService::Write();
    EXPECT_EQ(FileJson(), nlohmann::json::object());
}

TEST_F(SaveServiceTest, SetChangesMemoryOnlyUntilAWrite) {
    SaveService::Read();
    SaveService::Set<int32_t>("x", 1);
    // FileJson can parse here because Read on a first run has already written an empty map.
    EXPECT_FALSE(FileJson().contains("x"));
    SaveService::OnPause();
    EXPECT_TRUE(FileJson().contains("x"));
}

TEST_F(SaveServiceTest, UnreadableFileIsKeptAsideAndGivesAnEmptyStore) {
    WriteFile("{ not json");
    engine::LogCapture log;
    SaveService::Read();
    EXPECT_EQ(log.Count("Reading error: "), 1);
    EXPECT_EQ(SaveService::Get<int32_t>("x", 9), 9);
    auto aside = engine::files::Read(SaveService::SaveFullPath() + ".corrupt");
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(*aside, "{ not json");
    SaveService::Write();  // the original stays safe beside the new file
    EXPECT_EQ(*engine::files::Read(SaveService::SaveFullPath() + ".corrupt"), "{ not json");
}

// Each entry is judged alone. 99999999999 is above the int32_t maximum of 2147483647,
// 18446744073709551615 is 2^64 - 1 and would turn into -1 if simply cast to a signed type, 2.5 is
// no whole number, and 1e300 is beyond the float range. With the unknown tag and the untyped 5
// that makes six skipped entries; "good", "floatInfinity" and "flag" remain.
TEST_F(SaveServiceTest, EntriesWithUnknownOrBadTagsAreSkippedAndTheRestKept) {
    WriteFile(R"({
        "good": {"$type": "int", "value": 4},
        "string": {"$type": "string", "value": "x"},
        "notTyped": 5,
        "tooBig": {"$type": "int", "value": 99999999999},
        "hugeUnsigned": {"$type": "int", "value": 18446744073709551615},
        "decimal": {"$type": "int", "value": 2.5},
        "floatTooBig": {"$type": "float", "value": 1e300},
        "floatInfinity": {"$type": "float", "value": "Infinity"},
        "flag": {"$type": "bool", "value": false}
    })");
    engine::LogCapture log;
    SaveService::Read();
    EXPECT_EQ(SaveService::Get<int32_t>("good", 0), 4);
    EXPECT_EQ(SaveService::Get<bool>("flag", true), false);
    EXPECT_EQ(SaveService::Get<int32_t>("tooBig", -1), -1);
    EXPECT_EQ(SaveService::Get<int32_t>("hugeUnsigned", 7), 7);
    EXPECT_EQ(SaveService::Get<int32_t>("decimal", 7), 7);
    EXPECT_EQ(SaveService::Get<float>("floatTooBig", 7), 7);
    EXPECT_EQ(SaveService::Get<float>("floatInfinity", 7), std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count("skipped"), 6);
    // Skipping entries also leaves a copy aside, since the next write would otherwise lose them
    // for good.
    EXPECT_TRUE(engine::files::Exists(SaveService::SaveFullPath() + ".corrupt"));
}

TEST_F(SaveServiceTest, DeleteSaveEmptiesTheStoreAndTheNextWriteIsEmpty) {
    SaveService::Set<int32_t>("x", 1);
    SaveService::Write();
    engine::LogCapture log;
    SaveService::DeleteSave(true);
    EXPECT_FALSE(SaveService::HasSave());
    EXPECT_EQ(log.Count("Save deleted successfully: " + SaveService::SaveFullPath()), 1);
    EXPECT_EQ(SaveService::Get<int32_t>("x", 0), 0);
    // Quitting writes the store, so the file comes back after the deletion, but without the
    // deleted key.
    SaveService::OnQuit();
    EXPECT_EQ(FileJson(), nlohmann::json::object());

    log.Clear();
    // OnQuit has just created the file again; it must go before DeleteSave can report that there
    // is nothing to delete.
    engine::files::Remove(SaveService::SaveFullPath());
    SaveService::DeleteSave(true);
    EXPECT_EQ(log.Count("There is no save data to delete!"), 1);
}

TEST_F(SaveServiceTest, TrackerPauseAndQuitWriteTheFile) {
    // Both start-up hooks run before the world is paused or shut down, because this test never
    // calls SaveService's own write methods and relies on those events reaching it.
    Lumoworks::RuntimeInitialize::BeforeSplashScreen();
    Lumoworks::RuntimeInitialize::BeforeSceneLoad();
    SaveService::Set<int32_t>("afterPause", 1);
    engine::World::SetPaused(true);
    EXPECT_TRUE(FileJson().contains("afterPause"));
    SaveService::Set<int32_t>("afterQuit", 2);
    engine::World::Shutdown();
    EXPECT_EQ(FileJson()["afterQuit"]["value"], 2);
}

TEST_F(SaveServiceTest, AWriteThatFailsLeavesTheOldFileAsItWasAndLogsOnce) {
    SaveService::Read();
    SaveService::Set<int32_t>("level", 3);
    SaveService::Write();
    const std::string path = SaveService::SaveFullPath();
    const std::optional<std::string> before = engine::files::Read(path);
    ASSERT_TRUE(before.has_value());
    // A child whose files may not grow past 4 KiB writes a larger save; the parent reads what is
    // left. Its exit status is the number of write errors it logged.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::LogCapture log;
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
        // passes the limit returns an error that Write can log.
        std::signal(SIGXFSZ, SIG_IGN);
        // Even in compact form an entry such as key0 takes 32 bytes, so 400 of them need at least
        // 12800 bytes, well past the limit of 4096.
        for (int32_t i = 0; i < 400; ++i)
            SaveService::Set<int32_t>("key" + std::to_string(i), i);
        SaveService::Write();
        // _Exit skips exit handlers and static destructors, so the child does not run the clean-up
        // of the test program it was forked from.
        std::_Exit(log.Count(engine::LogLevel::Error, "Writing error: "));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, so this check must come first.
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(engine::files::Read(path), before);
    EXPECT_FALSE(engine::files::Exists(path + ".tmp")) << "the partial file is removed";
}

}  // namespace
