// An atomic write syncs the new file and, after the rename, its folder: the new name survives a
// power cut.

#include "engine/io/files.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

// What each fsync of this process was given: a folder or a file, by its inode.
struct Synced {
    bool folder;
    ino_t inode;
};
std::vector<Synced> synced;

}  // namespace

// Stands in front of the C library's fsync to see what is synced.
extern "C" int fsync(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) synced.push_back({S_ISDIR(info.st_mode), info.st_ino});
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

namespace {

class FilesTest : public testsupport::WorldTest {};

ino_t Inode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

TEST_F(FilesTest, AWriteSyncsTheNewFileAndThenItsFolder) {
    const std::string folder = engine::files::Join(dataDir(), "saves");
    const std::string path = engine::files::Join(folder, "save.json");
    ASSERT_TRUE(engine::files::WriteAtomic(path, "{}"));
    synced.clear();
    ASSERT_TRUE(engine::files::WriteAtomic(path, "{\"level\": 2}"));
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_FALSE(synced[0].folder);
    EXPECT_EQ(synced[0].inode, Inode(path)) << "the new file, before its rename";
    EXPECT_TRUE(synced[1].folder);
    EXPECT_EQ(synced[1].inode, Inode(folder));
}

}  // namespace
