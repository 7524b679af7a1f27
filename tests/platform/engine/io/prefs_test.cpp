/*
 * Checks PlayerPrefs, a store of typed values kept in one JSON file, and the file functions it is
 * tested alongside. Set and Delete change the values in memory, Save writes them, and Unload drops
 * them so that the next access loads the file again. The tests use Unload to prove what really
 * reached the disk. A damaged file must not stop the game: reads fall back to defaults, and the
 * bad text is kept beside the store.
 */
#include "engine/io/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "support/world_fixture.h"

namespace {

using engine::PlayerPrefs;
namespace files = engine::files;

class PrefsTest : public testsupport::WorldTest {
  protected:
    void WriteRaw(const std::string& path, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on file before the next read.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dataDir()))
            out.push_back(e.path().filename().string());
        // A directory iterator gives entries in no fixed order. It does not go into subfolders
        // either, so only the top level is listed.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(PrefsTest, ValuesOfEachKindSurviveAReloadFromTheFile) {
    PlayerPrefs::SetInt("int", -42);
    PlayerPrefs::SetInt("big", 2147483647);
    PlayerPrefs::SetFloat("float", 0.1f);
    PlayerPrefs::SetFloat("neg", -1234.5f);
    // The two-byte UTF-8 letter, the quotes and the line break check the escaping in the JSON text
    // both ways.
    PlayerPrefs::SetString("string", "h\xC3\xA9llo \"quoted\"\n");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::filePath(), dataDir() + "/prefs.json");
    PlayerPrefs::Unload();

    EXPECT_EQ(PlayerPrefs::GetInt("int"), -42);
    EXPECT_EQ(PlayerPrefs::GetInt("big"), 2147483647);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("neg"), -1234.5f);
    EXPECT_EQ(PlayerPrefs::GetString("string"), "h\xC3\xA9llo \"quoted\"\n");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsGiveTheDefault) {
    PlayerPrefs::SetInt("n", 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    // Kinds are not converted: the stored integer 3 read as a float gives the default 1.5, not
    // 3.0.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    PlayerPrefs::SetString("n", "now text");  // a new kind replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("n"), "now text");
}

TEST_F(PrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnUnloadButSavedOnQuit) {
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::SetInt("at quit", 7);
    engine::World::Shutdown();
    // Without this the read below could be answered from memory and would not prove that the
    // shutdown wrote the file.
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("at quit"), 7);
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndReadsGiveDefaults) {
    // Broken syntax, valid JSON whose root is not an object, and a file without any text must all
    // be treated alike.
    for (const char* bad : {"{not json", "[1, 2]", ""}) {
        SCOPED_TRACE(bad);
        // Drops the values of the round before, and removes its copy next, so that the checks
        // below can only pass on this round's text.
        PlayerPrefs::Unload();
        std::filesystem::remove(PlayerPrefs::filePath() + ".corrupt");
        WriteRaw(PlayerPrefs::filePath(), bad);
        engine::LogCapture capture;
        // This first read loads the file, so the error and the copy appear here and not at the
        // Unload.
        EXPECT_EQ(PlayerPrefs::GetInt("x", 5), 5);
        EXPECT_TRUE(capture.Contains("The preference store could not be read"));
        EXPECT_EQ(files::Read(PlayerPrefs::filePath() + ".corrupt"), std::string(bad));

        // Writing afterwards replaces the bad file and leaves the copy alone.
        PlayerPrefs::SetInt("x", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(files::Read(PlayerPrefs::filePath() + ".corrupt"), std::string(bad));
        PlayerPrefs::Unload();
        EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    }
}

TEST_F(PrefsTest, EntriesOfUnknownKindAreSkipped) {
    // An entry must be an object with exactly one known kind. "two" names two kinds, so it is
    // skipped as a whole and neither value is picked; the good entry still loads.
    WriteRaw(
        PlayerPrefs::filePath(),
        R"({"good": {"int": 4}, "bad": {"bool": true}, "odd": 3, "two": {"int": 1, "float": 2}})");
    engine::LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_FALSE(PlayerPrefs::HasKey("two"));
    EXPECT_EQ(capture.Count("Preference entry skipped"), 3);
}

TEST_F(PrefsTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    // Neither subfolder exists yet, so the first write has to create them.
    std::string path = files::Join(dataDir(), "sub/folder/save.json");
    ASSERT_TRUE(files::WriteAtomic(path, "first"));
    ASSERT_TRUE(files::WriteAtomic(path, "second"));
    EXPECT_EQ(files::Read(path), std::string("second"));
    EXPECT_FALSE(files::Exists(path + ".tmp"));
    EXPECT_TRUE(files::Exists(path));

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // Listing the whole folder also shows that saving the preferences left no temporary file
    // behind.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json", "sub"}));
}

TEST_F(PrefsTest, FailedWriteKeepsTheOldFile) {
    // The target is a folder: the rename fails, the temporary goes, the error says why.
    std::string folder = files::Join(dataDir(), "taken");
    std::filesystem::create_directories(folder + "/inside");
    std::string error;
    EXPECT_FALSE(files::WriteAtomic(folder, "text", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(files::Exists(folder + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));

    std::string missing;
    // A file that is not there gives an empty optional and a reason, which keeps it apart from a
    // file that exists but holds no text.
    EXPECT_EQ(files::Read(files::Join(dataDir(), "none"), &missing), std::nullopt);
    EXPECT_FALSE(missing.empty());
}

}  // namespace
