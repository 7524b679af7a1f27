// The framework's version constants for editor tooling.

#include "framework/startup/lumo_framework_version.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Lumoworks::Framework::LumoFrameworkVersion;

TEST(LumoFrameworkVersionTest, TheSevenAssetFoldersAreDistinctAndUnderTheAssets) {
    std::set<std::string> folders;
    for (const char* folder : LumoFrameworkVersion::ASSET_FOLDERS) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // check.
        EXPECT_EQ(std::string(folder).rfind("Assets/", 0), 0u) << folder;
        folders.insert(folder);
    }
    // The set drops repeats, so a duplicated folder would leave fewer than seven.
    EXPECT_EQ(folders.size(), 7u);
    EXPECT_STRNE(LumoFrameworkVersion::DEPENDENCY_INJECTION_TYPE, "");
}

}  // namespace
