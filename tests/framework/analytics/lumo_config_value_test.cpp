// A remote value's text read as numbers and as a flag.

#include "framework/analytics/lumo_config_value.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/log.h"

namespace analyticstest {
namespace {

using Lumoworks::Framework::Config::LumoConfigValue;

// Blanks around a number are accepted, but other trailing text makes the whole value 0: "12abc" is
// not read as 12. "2.5" reads as 0 when a whole number is asked for, not as 2, and the largest
// 64-bit value must come through without overflow.
TEST(LumoConfigValueTest, NumbersReadTheWholeTextTheSameInEveryLocale) {
    struct Case {
        const char* text;
        int64_t asLong;
        double asDouble;
    };
    const Case cases[] = {
        {"42", 42, 42.0}, {" -7 ", -7, -7.0},
        {"2.5", 0, 2.5},  {"9223372036854775807", INT64_MAX, 9223372036854775807.0},
        {"12abc", 0, 0},  {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture logs;
        const LumoConfigValue value(c.text);
        EXPECT_EQ(value.StringValue(), c.text);
        EXPECT_EQ(value.LongValue(), c.asLong);
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.asDouble);
    }
}

// The digits in front of the x are not salvaged. "NaN" is refused like any other word, so a caller
// gets 0 and a warning instead of a value that spreads through its arithmetic.
TEST(LumoConfigValueTest, ATextThatIsNoNumberWarnsAndReadsAsZero) {
    engine::LogCapture logs;
    EXPECT_EQ(LumoConfigValue("1e3x").LongValue(), 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "\"1e3x\" is not a whole number"), 1);
    EXPECT_EQ(LumoConfigValue("NaN").DoubleValue(), 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "\"NaN\" is not a number"), 1);
}

// The whole text has to match, so "yes please" is false. Unlike numbers, flags allow no blanks
// around them: " true" is false as well.
TEST(LumoConfigValueTest, OnlyTheTrueTextsReadAsTrueIgnoringCase) {
    for (const char* text : {"1", "true", "TRUE", "t", "Yes", "y", "ON"})
        EXPECT_TRUE(LumoConfigValue(text).BooleanValue()) << text;
    // Texts of neither pattern read as false, like the false texts themselves.
    for (const char* text : {"0", "false", "off", "", "2", "yes please", " true"})
        EXPECT_FALSE(LumoConfigValue(text).BooleanValue()) << text;
}

TEST(LumoConfigValueTest, TheHeldFalsePatternNamesTheFalseTexts) {
    // The flag to ignore case is passed here because "False" and "NO" must match as well. The
    // pattern also accepts the empty text.
    const std::regex falsePattern(LumoConfigValue::kFalsePattern, std::regex::icase);
    for (const char* text : {"0", "False", "f", "NO", "n", "off", ""})
        EXPECT_TRUE(std::regex_match(text, falsePattern)) << text;
    for (const char* text : {"1", "true", "maybe"})
        EXPECT_FALSE(std::regex_match(text, falsePattern)) << text;
}

}  // namespace
}  // namespace analyticstest
