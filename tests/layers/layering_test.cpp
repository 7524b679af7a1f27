// Every include of the project's tree keeps to the include rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "include_scan.h"

namespace {

TEST(LayeringTest, EveryIncludeOfTheTreeKeepsToTheRules) {
    ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::path(LUMO_SOURCE_DIR) / "src/core"))
        << "the tree is not at " << LUMO_SOURCE_DIR;
    const auto violations = layers::CheckTree(LUMO_SOURCE_DIR);
    std::string report;
    for (const auto& violation : violations)
        report += layers::Describe(violation) + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

}  // namespace
