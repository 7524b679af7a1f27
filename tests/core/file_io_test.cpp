/*
 * Checks the file helpers against a real folder on disk. Each test gets its own root folder,
 * prepares files with plain streams and compares what the helpers leave behind byte by byte.
 * Listing the whole root afterwards proves that no temporary file remains. The failure cases fix
 * the contract that a missing file reads as nothing, while a failed write throws and leaves the
 * old content in place.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace FileIO = Lumoworks::Utilities::FileIO;

// Owns a folder made before each test and removed after it. Put and Get bypass the helpers under
// test, so an error in reading cannot mask one in writing.
class FileIOTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id separates test programs running at once, and the clock value separates
        // tests within one process.
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = fs::temp_directory_path() /
                ("file_io_test_" + std::to_string(::getpid()) + "_" + std::to_string(stamp));
        fs::create_directories(root_);
    }
    void TearDown() override {
        // With an error code, remove_all reports failure without throwing, so a failed clean-up
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string Path(const std::string& name) const { return (root_ / name).string(); }

    static void Put(const std::string& path, const std::string& text) {
        // Binary mode keeps line breaks as given, which the \r\n cases depend on.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    // A missing file also gives an empty text, so a test that expects "" must check separately
    // that the file exists.
    static std::string Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every entry under the root, relative to it.
    std::set<std::string> Entries() const {
        // A set, because directory iteration has no fixed order. Folders are listed as well as
        // files.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            names.insert(fs::relative(entry.path(), root_).string());
        return names;
    }

    fs::path root_;
};

TEST_F(FileIOTest, SlashesBecomeThePlatformSeparator) {
    const std::string sep(1, static_cast<char>(fs::path::preferred_separator));
    EXPECT_EQ(FileIO::SlashesToPlatformSeparator("a/b/c.txt"), "a" + sep + "b" + sep + "c.txt");
    EXPECT_EQ(FileIO::SlashesToPlatformSeparator("plain"), "plain");
}

TEST_F(FileIOTest, FoldersAndFilesAreToldApart) {
    Put(Path("file.txt"), "x");
    EXPECT_TRUE(FileIO::FileExists(Path("file.txt")));
    EXPECT_FALSE(FileIO::FolderExists(Path("file.txt")));
    EXPECT_TRUE(FileIO::FolderExists(root_.string()));
    EXPECT_FALSE(FileIO::FileExists(root_.string()));
    EXPECT_FALSE(FileIO::FileExists(Path("missing.txt")));
    EXPECT_FALSE(FileIO::FolderExists(Path("missing")));
}

TEST_F(FileIOTest, CreateFolderMakesMissingParents) {
    FileIO::CreateFolder(Path("a/b/c"));
    EXPECT_TRUE(FileIO::FolderExists(Path("a/b/c")));
    // Ensuring a folder that already exists must be harmless; the next call shows that a missing
    // one is created.
    FileIO::EnsureFolderExists(Path("a/b/c"));
    FileIO::EnsureFolderExists(Path("a/d"));
    EXPECT_TRUE(FileIO::FolderExists(Path("a/d")));
    EXPECT_EQ(Entries(), (std::set<std::string>{"a", "a/b", "a/b/c", "a/d"}));
}

// Covers a file in the place of a parent and a file at the target path itself.
TEST_F(FileIOTest, CreateFolderOverAFileThrows) {
    Put(Path("file.txt"), "keep");
    EXPECT_THROW(FileIO::CreateFolder(Path("file.txt/sub")), fs::filesystem_error);
    EXPECT_THROW(FileIO::EnsureFolderExists(Path("file.txt")), fs::filesystem_error);
    EXPECT_EQ(Get(Path("file.txt")), "keep");
}

TEST_F(FileIOTest, WriteFileCreatesAndOverwritesWithoutLeavingATemporary) {
    FileIO::WriteFile(Path("save.json"), "first");
    EXPECT_EQ(Get(Path("save.json")), "first");
    // The two escaped bytes are one UTF-8 character and must come back unchanged.
    FileIO::WriteFile(Path("save.json"), "h\xC3\xA9llo");
    EXPECT_EQ(FileIO::ReadFile(Path("save.json")), "h\xC3\xA9llo");
    EXPECT_EQ(Entries(), (std::set<std::string>{"save.json"}));
}

TEST_F(FileIOTest, LinesRoundTrip) {
    const std::vector<std::string> lines = {"one", "", "three"};
    FileIO::WriteAllLines(Path("lines.txt"), lines);
    // Each line is ended by \n, the last one too, and reading back must not turn that final break
    // into an extra empty line.
    EXPECT_EQ(Get(Path("lines.txt")), "one\n\nthree\n");
    EXPECT_EQ(FileIO::ReadAllLines(Path("lines.txt")), lines);
    FileIO::WriteAllLines(Path("lines.txt"), {});
    EXPECT_EQ(Get(Path("lines.txt")), "");
    EXPECT_TRUE(FileIO::ReadAllLines(Path("lines.txt")).empty());
    EXPECT_EQ(Entries(), (std::set<std::string>{"lines.txt"}));
}

// \r\n counts as one break, so "a\n\r\nb" holds one empty line between a and b, not two. A lone
// "\n" is one empty line.
TEST_F(FileIOTest, ReadAllLinesAcceptsEveryLineBreak) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    for (const Case& c : std::vector<Case>{
             {"a\nb", {"a", "b"}},
             {"a\r\nb\r\n", {"a", "b"}},
             {"a\rb\r", {"a", "b"}},
             {"a\n\r\nb", {"a", "", "b"}},
             {"\n", {""}},
         }) {
        Put(Path("text.txt"), c.text);
        EXPECT_EQ(FileIO::ReadAllLines(Path("text.txt")), c.lines);
    }
}

// ReadFile keeps "no readable file" (nullopt) apart from "empty file" (an empty string);
// ReadAllLines gives an empty list when the file is missing. A folder counts as not readable.
TEST_F(FileIOTest, MissingFilesReadAsNothing) {
    EXPECT_EQ(FileIO::ReadFile(Path("missing.txt")), std::nullopt);
    EXPECT_TRUE(FileIO::ReadAllLines(Path("missing.txt")).empty());
    EXPECT_EQ(FileIO::ReadFile(root_.string()), std::nullopt);
    Put(Path("empty.txt"), "");
    EXPECT_EQ(FileIO::ReadFile(Path("empty.txt")), std::string());
}

TEST_F(FileIOTest, DeletefileRemovesOnlyAnExistingFile) {
    Put(Path("old.txt"), "x");
    FileIO::Deletefile(Path("old.txt"));
    EXPECT_FALSE(FileIO::FileExists(Path("old.txt")));
    FileIO::Deletefile(Path("old.txt"));
    fs::create_directories(Path("folder"));
    // The folder is empty, so std::filesystem::remove would delete it; the helper has to check
    // what it is given.
    FileIO::Deletefile(Path("folder"));
    EXPECT_TRUE(FileIO::FolderExists(Path("folder")));
}

TEST_F(FileIOTest, FailedWritesThrowAndKeepWhatWasThere) {
    using Writer = void (*)(const std::string&);
    // Lambdas without captures convert to plain function pointers, which lets both writers run
    // through the same checks.
    const std::vector<std::pair<const char*, Writer>> writers = {
        {"WriteFile", [](const std::string& path) { FileIO::WriteFile(path, "new"); }},
        {"WriteAllLines", [](const std::string& path) { FileIO::WriteAllLines(path, {"new"}); }},
    };
    Put(Path("blocker"), "old");
    fs::create_directories(Path("folder"));
    Put(Path("folder/inside.txt"), "old");
    // Both writers share one set-up, which works only because a failed write must change nothing.
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        // The folder of the path is a file: nothing can be opened there.
        try {
            write(Path("blocker/out.txt"));
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // The message has to name the path that failed, which is why the exception is caught
            // by hand here.
            EXPECT_NE(std::string(e.what()).find(Path("blocker/out.txt")), std::string::npos)
                << e.what();
        }
        // The target is a folder: the temporary is written but cannot replace it.
        EXPECT_THROW(write(Path("folder")), std::runtime_error);
        EXPECT_EQ(Get(Path("blocker")), "old");
        EXPECT_EQ(Get(Path("folder/inside.txt")), "old");
        // A leftover temporary, beside the target or inside the folder, would appear as an extra
        // entry.
        EXPECT_EQ(Entries(), (std::set<std::string>{"blocker", "folder", "folder/inside.txt"}));
    }
}

}  // namespace
