// Version comparison: pieces read as numbers, missing pieces as 0, "_internal" ignored.

#include "framework/lumo_version_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

namespace LumoVersionUtils = Lumoworks::Framework::LumoVersionUtils;

// The result must be exactly -1, 0 or 1, not merely of the right sign. "1.10" comes after "1.9"
// because 10 and 9 are compared as numbers; compared as text, the order would be reversed.
TEST(LumoVersionUtilsTest, CompareVersions) {
    struct Case {
        std::string a, b;
        int expected;
    };
    // An empty version is expected to equal "1.0" in both orders. Read as pieces it would be {0}
    // and come before "1.0", so an empty side has to be settled apart from the pieces.
    const std::vector<Case> cases = {
        {"1.2", "1.2.0", 0},
        {"1.2.0", "1.2", 0},
        {"1.10", "1.9", 1},
        {"1.9", "1.10", -1},
        {"1.2_internal", "1.2", 0},
        {"1.3_internal", "1.2", 1},
        {"1.x", "1.0", 0},
        {"1.x", "1.1", -1},
        {"2.0", "1.99.99", 1},
        {"1.2.3", "1.2.4", -1},
        {"1.2.3.1", "1.2.3", 1},
        {"", "1.0", 0},
        {"1.0", "", 0},
        {"", "", 0},
        // The settings' default "latestAppVersion" is never newer than a released version.
        {"0.0.0", "0.1", -1},
        {"0.0.0", "1.0.0", -1},
        {"0.0.0", "0.0.0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumoVersionUtils::CompareVersions(c.a, c.b), c.expected)
            << "\"" << c.a << "\" vs \"" << c.b << "\"";
}

TEST(LumoVersionUtilsTest, PiecesReadInTheInvariantNumberStyle) {
    struct Case {
        std::string version;
        std::vector<int> ints;
    };
    // A piece counts when its whole text gives an integer that fits an int, and is 0 otherwise. So
    // "120e-1" is 12, while "12e-1" would be 1.2 and gives 0, as does 2147483648, one above
    // INT_MAX. A trailing minus or parentheses negate, and commas are skipped after a first digit.
    const std::vector<Case> cases = {
        {"1.2.10", {1, 2, 10}},
        {"", {0}},
        {"1..3", {1, 0, 3}},
        {"1.2_internal", {1, 2}},
        {"1._internal2_internal", {1, 2}},
        {"_int_internalernal", {0}},  // one pass: what the removal joins stays
        {" 1 .\t2 ", {1, 2}},
        {"+3.-4", {3, -4}},
        {"7-.(7)", {-7, -7}},
        {"1,234.1,0", {1234, 10}},
        {",1.1,", {0, 1}},
        {"1e2.120e-1.1E+1", {100, 12, 10}},
        {"12e-1.1e.e1", {0, 0, 0}},
        {"2147483647.2147483648", {INT_MAX, 0}},
        {"-2147483648.-2147483649", {INT_MIN, 0}},
        {"99999999999.0000000000001", {0, 1}},
        {"1x.x1.0x10.- 1.(1", {0, 0, 0, 0, 0}},
        {"\xEF\xBC\x91", {0}},  // a full-width digit one
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumoVersionUtils::VersionStringToInts(c.version), c.ints) << c.version;
}

TEST(LumoVersionUtilsTest, PiecesBeyondTheEndAreZeroAndEqualityIsTextual) {
    const std::vector<int> ints{4, 5};
    EXPECT_EQ(LumoVersionUtils::VersionPiece(ints, 0), 4);
    EXPECT_EQ(LumoVersionUtils::VersionPiece(ints, 1), 5);
    EXPECT_EQ(LumoVersionUtils::VersionPiece(ints, 2), 0);
    EXPECT_EQ(LumoVersionUtils::VersionPiece({}, 0), 0);
    EXPECT_TRUE(LumoVersionUtils::IsEqualVersion("1.2", "1.2"));
    // CompareVersions gives 0 for this same pair, so the two functions cannot stand in for each
    // other.
    EXPECT_FALSE(LumoVersionUtils::IsEqualVersion("1.2", "1.2.0"));
}

}  // namespace
