/*
 * Checks the text and number helpers against tables of inputs and expected results, most of them
 * walked in a loop that prints the failing input. The number tests start at the suffix table and
 * the plain formats, and go on to the abbreviations that combine the two. Time spans, angles,
 * integer powers, random chance and colours follow. The tests are independent, but the random
 * generator is shared by the whole process, so the test that seeds it puts the earlier state back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/date_time_extensions.h"
#include "core/double_extensions.h"
#include "core/extension_helpers.h"
#include "core/float_extensions.h"
#include "core/integer_extensions.h"
#include "core/number_format.h"
#include "core/time_span_extensions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Lumoworks {
namespace {

using engine::TimeSpan;

// NaN is unequal even to itself, so the tests compare the text made from it and not the value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The size is 5 single letters plus 26 x 26 pairs, 681 in all. A pair sits at 5 + 26 x first +
// second, counting letters from 0: "az" is 5 + 0 + 25 = 30, "ba" is 5 + 26 = 31 and "zz" is 5 +
// 650 + 25 = 680.
TEST(FormattingSuffixTable, KmbtqThenEveryLetterPairInOrder) {
    const auto& table = ExtensionHelpers::CURRENCY_ABBREVATIONS;
    ASSERT_EQ(table.size(), 681u);
    EXPECT_EQ(table[0], "k");
    EXPECT_EQ(table[1], "m");
    EXPECT_EQ(table[2], "b");
    EXPECT_EQ(table[3], "t");
    EXPECT_EQ(table[4], "q");
    EXPECT_EQ(table[5], "aa");
    EXPECT_EQ(table[6], "ab");
    EXPECT_EQ(table[30], "az");
    EXPECT_EQ(table[31], "ba");
    EXPECT_EQ(table[680], "zz");
    // Starting at 6 makes "aa" the first left-hand side. The single letters before it run k, m, b,
    // t, q, which is not alphabetical, so the order check can't include them.
    for (size_t i = 6; i < table.size(); ++i) {
        ASSERT_EQ(table[i].size(), 2u) << i;
        EXPECT_LT(table[i - 1], table[i]) << i;
    }
    // The set compares the characters, so this also covers the single letters that the loop above
    // passes over.
    EXPECT_EQ(std::set<std::string_view>(table.begin(), table.end()).size(), 681u);
}

TEST(FormattingNumberFormat, HalvesRoundAwayFromZero) {
    // Rounding works on the stored binary value. 0.125 is exact, a true half, and goes up to 0.13,
    // while 1.005 and 2.675 are stored slightly below the half and go down. 12.345f widens to a
    // little more than 12.345, hence 12.35. A negative that rounds to zero loses its sign.
    const std::pair<double, const char*> twoDecimals[] = {
        {0.125, "0.13"},      {0.375, "0.38"},    {-0.125, "-0.13"}, {2.5, "2.50"},
        {1.005, "1.00"},      {2.675, "2.67"},    {0.001, "0.00"},   {-0.001, "0.00"},
        {999.999, "1000.00"}, {12.345f, "12.35"}, {kNaN, "NaN"},     {-kInf, "-Infinity"},
    };
    for (const auto& [value, expected] : twoDecimals) {
        EXPECT_EQ(NumberFormat::TwoDecimals(value), expected) << value;
    }
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it and taking the
    // floor would give 1, because the sum itself rounds up to 1.0, so this row rules out that
    // shortcut.
    const std::pair<double, const char*> grouped[] = {
        {0, "0"},
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-0.4, "0"},
        {0.49999999999999994, "0"},
        {999.5, "1,000"},
        {1000, "1,000"},
        {-1234, "-1,234"},
        {1234567.5, "1,234,568"},
        {100, "100"},
        {kInf, "Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& [value, expected] : grouped) {
        EXPECT_EQ(NumberFormat::Grouped(value), expected) << value;
    }
    // Here a value that rounds to zero gives no text at all, unlike Grouped, which gives "0". The
    // row 1e21 is past the range of a 64-bit integer, so the digits can't come from a cast to one.
    const std::pair<double, const char*> digits[] = {
        {0, ""},
        {0.4, ""},
        {-0.4, ""},
        {7.5, "8"},
        {-7.5, "-8"},
        {1234567, "1234567"},
        {1e21, "1000000000000000000000"},
    };
    for (const auto& [value, expected] : digits) {
        EXPECT_EQ(NumberFormat::Digits(value), expected) << value;
    }
}

// From 1000 up the value is scaled, written with two decimals and cut: 12345 becomes 12.35 and
// then "12.3k", and 123456 becomes 123.46 and then "123k". The suffix is settled before the
// rounding, so 999999 reads "1000k" and not "1.00m". Values below 1000, negative ones included,
// take the grouped whole number without a suffix. 1e308 is 100 x 1000^102, and entry 101 of the
// table is "ds".
TEST(FormattingAbbrivateNum, DoubleCutsToThreeSignificantCharacters) {
    const std::pair<double, const char*> cases[] = {
        {999, "999"},       {1000, "1.00k"},     {1500, "1.50k"},   {12345, "12.3k"},
        {123456, "123k"},   {999500, "999k"},    {999999, "1000k"}, {1e6, "1.00m"},
        {1234567, "1.23m"}, {1e9, "1.00b"},      {1e12, "1.00t"},   {1e15, "1.00q"},
        {1e18, "1.00aa"},   {2.5e19, "25.0aa"},  {0.5, "1"},        {999.5, "1,000"},
        {-5, "-5"},         {-1234.5, "-1,235"}, {1e308, "100ds"},
    };
    for (const auto& [num, expected] : cases) {
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(num), expected) << num;
    }
}

TEST(FormattingAbbrivateNum, EveryPowerOfAThousandGetsItsOwnSuffix) {
    const auto& table = ExtensionHelpers::CURRENCY_ABBREVATIONS;
    // 1000^102 is 1e306, and the next power, 1e309, is beyond the largest double, so 102 is the
    // last that can be tested. The higher powers aren't exact doubles, and a scaled value a hair
    // under 1 must still read "1.00" with its own suffix.
    for (int p = 1; p <= 102; ++p) {
        std::string expected = "1.00" + std::string(table[p - 1]);
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(std::pow(1000.0, p)), expected) << p;
    }
}

// Infinity has no suffix that fits, and NaN fails every comparison, so both need to be settled
// apart from the scaling.
TEST(FormattingAbbrivateNum, NonFiniteValuesGiveThePlainText) {
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(kNaN), "NaN");
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(kInf), "Infinity");
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(-kInf), "-Infinity");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(FormattingAbbrivateNum, UnsignedUsesTheDoubleRule) {
    // The braces fix the argument type as uint64_t and with it the overload, since a plain literal
    // would pick the int one, which formats differently.
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(uint64_t{0}), "0");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(uint64_t{999}), "999");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(uint64_t{1000}), "1.00k");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(uint64_t{12345}), "12.3k");
    // The largest value is about 1.8447e19, or 18.447 x 1000^6, and entry 5 of the table is "aa".
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::numeric_limits<uint64_t>::max()), "18.4aa");
}

// The int and float overloads don't shorten the scaled number: 123456 gives "123.46k" here and
// "123k" as a double. Sending them through the double overload would change these texts.
TEST(FormattingAbbrivateNum, IntAndFloatKeepTwoDecimalsUncut) {
    const std::pair<int, const char*> ints[] = {
        {-5, "-5"},           {0, "0"},           {999, "999"},
        {1000, "1.00k"},      {12345, "12.35k"},  {123456, "123.46k"},
        {999999, "1000.00k"}, {1000000, "1.00m"}, {std::numeric_limits<int>::max(), "2.15b"},
    };
    for (const auto& [num, expected] : ints) {
        EXPECT_EQ(IntegerExtensions::AbbrivateNum(num), expected) << num;
    }
    // Below 1000 a float goes down to the whole number beneath it: 999.9 gives "999", and -0.5
    // gives "-1". A double rounds instead, so 999.5 gives "1,000" there. Negative zero must not
    // show its sign.
    const std::pair<float, const char*> floats[] = {
        {12345.9f, "12.35k"}, {999.9f, "999"},    {0.3f, "0"},     {-0.0f, "0"},
        {-0.5f, "-1"},        {1000.0f, "1.00k"}, {3e9f, "3.00b"}, {1e20f, "100.00aa"},
    };
    for (const auto& [num, expected] : floats) {
        EXPECT_EQ(FloatExtensions::AbbrivateNum(num), expected) << num;
    }
}

// Zero must come out as "0", although NumberFormat::Digits gives an empty text for it.
TEST(FormattingToIntString, RoundsHalvesAwayAndNeverGivesAnEmptyText) {
    const std::pair<double, const char*> cases[] = {
        {0.3, "0"},
        {0, "0"},
        {-0.4, "0"},
        {2.5, "3"},
        {-2.5, "-3"},
        {1234.4, "1234"},
        {1234567.5, "1234568"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DoubleExtensions::ToIntString(value), expected) << value;
        // The narrowing keeps each half intact: near 1234567 neighbouring floats are 0.125 apart,
        // so 1234567.5 is still exact and the same text is due.
        EXPECT_EQ(FloatExtensions::ToIntString(static_cast<float>(value)), expected) << value;
    }
}

// The last two digits come before the last one: 111 ends in 1 but takes "th" because of the 11.
// Negative numbers take "th" throughout. A C++ remainder keeps the sign, so -21 % 10 is -1 and
// matches none of 1, 2 and 3.
TEST(FormattingGetOrderText, SuffixFollowsTheLastDigitsAndTheTeens) {
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
        {12, "12th"}, {13, "13th"},   {19, "19th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"},
        {0, "0th"},   {-1, "-1th"},   {-2, "-2th"},   {-11, "-11th"}, {-21, "-21th"},
    };
    for (const auto& [index, expected] : cases) {
        EXPECT_EQ(IntegerExtensions::GetOrderText(index), expected) << index;
    }
}

// The parts are simply added, so they may exceed their usual range: Span(0, 36, 0, 0) is a day and
// a half.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds);
}

// The second unit is shown even when it is zero, as in "1d 0h", and smaller units are dropped
// without rounding, so 23:59:59 stays "23h 59m". Below a minute, and for the negative span, only
// the seconds appear.
TEST(FormattingTimeText, TimeFormatShowsTheTwoLargestUnits) {
    struct Case {
        TimeSpan span;
        const char* shortText;
        const char* longText;
    };
    const Case cases[] = {
        {Span(1, 2, 3, 0), "1d 2h", "1d 2hr"},    {Span(1, 0, 0, 0), "1d 0h", "1d 0hr"},
        {Span(12, 5, 0, 0), "12d 5h", "12d 5hr"}, {Span(0, 23, 59, 59), "23h 59m", "23hr 59min"},
        {Span(0, 3, 4, 5), "3h 4m", "3hr 4min"},  {Span(0, 0, 5, 6), "5m 6s", "5min 6sec"},
        {Span(0, 0, 0, 45), "45s", "45sec"},      {Span(0, 0, 0, 0), "0s", "0sec"},
        {-Span(0, 0, 0, 5), "-5s", "-5sec"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtensions::TimeFormat(c.span, true), c.shortText);
        EXPECT_EQ(TimeSpanExtensions::TimeFormat(c.span, false), c.longText);
    }
}

// The rest below the chosen unit is cut off: 36 hours is "1 day" and 1 hour 59 minutes is "1
// hour".
TEST(FormattingTimeText, SingleElementSpellsOutTheLargestUnit) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {Span(0, 36, 0, 0), "1 day"},      {Span(2, 5, 0, 0), "2 days"},
        {Span(0, 1, 59, 0), "1 hour"},     {Span(0, 2, 0, 0), "2 hours"},
        {Span(0, 0, 1, 30), "1 minute"},   {Span(0, 0, 5, 0), "5 minutes"},
        {Span(0, 0, 0, 0), "0 seconds"},   {Span(0, 0, 0, 1), "1 seconds"},
        {Span(0, 0, 0, 59), "59 seconds"},
    };
    for (const auto& [span, expected] : cases) {
        EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElement(span), expected) << expected;
    }
}

// Only whole units count, so half a second leaves nothing positive to show. The fallback is then a
// bare "0" without a unit, and a negative span ends there too.
TEST(FormattingTimeText, SingleElementShortTakesTheFirstPositiveUnit) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {Span(2, 5, 0, 0), "2d"},
        {Span(0, 5, 30, 0), "5h"},
        {Span(0, 0, 1, 30), "1m"},
        {Span(0, 0, 0, 9), "9s"},
        {Span(0, 0, 0, 0), "0"},
        {-Span(0, 0, 0, 5), "0"},
        {TimeSpan::FromMilliseconds(500), "0"},
    };
    for (const auto& [span, expected] : cases) {
        EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(span), expected) << expected;
    }
}

// Minutes are the total and never turn into hours: a day and a second is 1440 minutes and gives
// "1440:1". Seconds are cut to whole ones, so 59.9 gives "0:59", and they get no leading zero, so
// 65 gives "1:5".
TEST(FormattingTimeText, ColonFormatIsUnpaddedWholeMinutesAndSeconds) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromSeconds(90), "1:30"}, {TimeSpan::FromSeconds(65), "1:5"},
        {TimeSpan::FromSeconds(0), "0:0"},   {TimeSpan::FromSeconds(59.9), "0:59"},
        {TimeSpan::FromHours(2), "120:0"},   {Span(1, 0, 0, 1), "1440:1"},
    };
    for (const auto& [span, expected] : cases) {
        EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(span), expected) << expected;
    }
}

// The result is the present minus the timestamp, so a moment still to come gives a negative span.
// Callers that count down must allow for this sign.
TEST(FormattingTimeText, TimeRemainingIsPositiveForAPastTimestamp) {
    engine::DateTime hourAgo = engine::DateTime::UtcNow() + TimeSpan::FromHours(-1);
    // The clock moves on between the test's reading and the one behind the result, so the check
    // allows two seconds.
    EXPECT_NEAR(DateTimeExtensions::TimeRemaining(hourAgo).TotalSeconds(), 3600.0, 2.0);
    engine::DateTime inAMinute = engine::DateTime::UtcNow() + TimeSpan::FromMinutes(1);
    EXPECT_NEAR(DateTimeExtensions::TimeRemaining(inAMinute).TotalSeconds(), -60.0, 2.0);
}

// The turn is from the first angle to the second, and clockwise means that the shortened
// difference is positive. From 350 to 10 the difference of -340 becomes +20. At exactly half a
// turn both ways are equally long and the sign of the difference decides. Equal angles aren't
// clockwise.
TEST(FormattingAngles, IsClockwiseTakesTheShortWay) {
    EXPECT_TRUE(FloatExtensions::IsClockwise(10, 20));
    EXPECT_FALSE(FloatExtensions::IsClockwise(20, 10));
    EXPECT_TRUE(FloatExtensions::IsClockwise(350, 10));
    EXPECT_FALSE(FloatExtensions::IsClockwise(10, 350));
    EXPECT_TRUE(FloatExtensions::IsClockwise(0, 180));
    EXPECT_FALSE(FloatExtensions::IsClockwise(0, -180));
    EXPECT_FALSE(FloatExtensions::IsClockwise(30, 30));
    EXPECT_TRUE(FloatExtensions::IsClockwise(-720, 10));
}

TEST(FormattingAngles, WholeTurnsBringAnglesIntoRange) {
    // Both ends of the range stay as they are, so 180 and -180 are not merged. For 1e7 the nearest
    // whole number of turns is 27778, or 10000080 degrees, which leaves -80.
    const std::pair<float, float> to180[] = {{190, -170}, {-190, 170}, {180, 180}, {-180, -180},
                                             {540, 180},  {720, 0},    {45, 45},   {1e7f, -80}};
    for (const auto& [angle, expected] : to180) {
        EXPECT_FLOAT_EQ(FloatExtensions::ToAngle180(angle), expected) << angle;
    }
    // Both 0 and 360 are possible results: 720 comes down to 360 and stops, while -360 goes up to
    // 0 and stops.
    const std::pair<float, float> to360[] = {{-10, 350}, {370, 10}, {360, 360}, {720, 360},
                                             {0, 0},     {-360, 0}, {-1e7f, 80}};
    for (const auto& [angle, expected] : to360) {
        EXPECT_FLOAT_EQ(FloatExtensions::ToAngle360(angle), expected) << angle;
    }
    // Neighbouring floats near 1e30 are much more than 360 apart, so taking off one turn at a time
    // would change nothing and never end. The exact remainder means little here, so only the range
    // is checked.
    float huge = FloatExtensions::ToAngle180(1e30f);
    EXPECT_TRUE(huge >= -180 && huge <= 180) << huge;
}

TEST(FormattingAngles, NonFiniteAnglesLogAndGiveZero) {
    engine::LogCapture log;
    EXPECT_EQ(FloatExtensions::ToAngle180(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(FloatExtensions::ToAngle360(-std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(FloatExtensions::ToAngle360(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_FALSE(FloatExtensions::IsClockwise(0, std::numeric_limits<float>::infinity()));
    // Four calls must give four warnings, so IsClockwise reports a bad angle once, not once for
    // each step of its work.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not finite"), 4);
}

// The last argument says whether the bounds themselves count. Float bounds may come in either
// order, but an int range from 10 to 1 contains nothing, not even 5.
TEST(FormattingNumbers, BetweenSwapsOnlyForFloats) {
    EXPECT_TRUE(FloatExtensions::Between(5, 1, 10, false));
    EXPECT_FALSE(FloatExtensions::Between(1, 1, 10, false));
    EXPECT_TRUE(FloatExtensions::Between(1, 1, 10, true));
    EXPECT_TRUE(FloatExtensions::Between(10, 1, 10, true));
    EXPECT_TRUE(FloatExtensions::Between(5, 10, 1, false));
    EXPECT_TRUE(FloatExtensions::Between(10, 10, 1, true));
    EXPECT_FALSE(FloatExtensions::Between(11, 10, 1, true));

    EXPECT_TRUE(IntegerExtensions::Between(5, 1, 10, false));
    EXPECT_FALSE(IntegerExtensions::Between(1, 1, 10, false));
    EXPECT_TRUE(IntegerExtensions::Between(1, 1, 10, true));
    EXPECT_TRUE(IntegerExtensions::Between(10, 1, 10, true));
    EXPECT_FALSE(IntegerExtensions::Between(5, 10, 1, true));
    EXPECT_FALSE(IntegerExtensions::Between(5, 10, 1, false));
}

// Zero and negative exponents give 1, not a reciprocal: 2 to the -3 is 1 here, not 0.125.
TEST(FormattingNumbers, PowMultipliesAndIsOneForNoPositivePower) {
    EXPECT_FLOAT_EQ(FloatExtensions::Pow(2, 10), 1024);
    EXPECT_FLOAT_EQ(FloatExtensions::Pow(-1.5f, 3), -3.375f);
    EXPECT_FLOAT_EQ(FloatExtensions::Pow(2, 0), 1);
    EXPECT_FLOAT_EQ(FloatExtensions::Pow(2, -3), 1);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Pow(10, 3), 1000);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Pow(0.5, 2), 0.25);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Pow(7, -1), 1);
    EXPECT_EQ(IntegerExtensions::Pow(3, 4), 81);
    EXPECT_EQ(IntegerExtensions::Pow(-2, 3), -8);
    // -2147483648 is exactly the smallest int, so it is a true result and no overflow.
    EXPECT_EQ(IntegerExtensions::Pow(-2, 31), std::numeric_limits<int>::min());
    EXPECT_EQ(IntegerExtensions::Pow(5, 0), 1);
    EXPECT_EQ(IntegerExtensions::Pow(5, -2), 1);
}

// The sign of the true result picks the limit. 2^31 is one past the largest int, an odd power of
// -2 stops at the smallest, and an even power of -3 stops at the largest. Each call logs once,
// however many multiplications would overflow.
TEST(FormattingNumbers, IntPowSaturatesAndLogsOnOverflow) {
    engine::LogCapture log;
    EXPECT_EQ(IntegerExtensions::Pow(2, 31), std::numeric_limits<int>::max());
    EXPECT_EQ(IntegerExtensions::Pow(-2, 33), std::numeric_limits<int>::min());
    EXPECT_EQ(IntegerExtensions::Pow(-3, 40), std::numeric_limits<int>::max());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not fit an int"), 3);
}

TEST(FormattingNumbers, DirectionLerpAndClamp) {
    // Angles run from the positive x axis towards positive y.
    EXPECT_EQ(FloatExtensions::DegreeToDirection(0), engine::Vector2(1, 0));
    EXPECT_EQ(FloatExtensions::DegreeToDirection(90), engine::Vector2(0, 1));
    EXPECT_EQ(FloatExtensions::DegreeToDirection(180), engine::Vector2(-1, 0));
    EXPECT_EQ(FloatExtensions::DegreeToDirection(-90), engine::Vector2(0, -1));

    // The fraction is held within 0 and 1, so 2 gives the end and -1 the start. The last row needs
    // double arithmetic: floats near 1e15 are 67108864 apart and could not hold a step of 1.
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(0.5f, 0, 1e12), 5e11);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(2, 10, 20), 20);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(-1, 10, 20), 10);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(0.5f, 1e15, 1e15 + 2), 1e15 + 1);

    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(5, 0, 10), 5);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(-5, 0, 10), 0);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(15, 0, 10), 10);
}

// The same seed is used three times. The first pass learns the draw and the state after it, the
// second shows that a chance equal to the draw wins and that only one draw was taken, and the
// third shows that the next smaller float loses.
TEST(FormattingNumbers, RandomChanceComparesWithOneDrawOfTheEngineGenerator) {
    engine::Random::State saved = engine::Random::GetState();
    engine::Random::InitState(7);
    float draw = engine::Random::Range(0.0f, 10.0f);
    engine::Random::State afterOneDraw = engine::Random::GetState();

    engine::Random::InitState(7);
    EXPECT_TRUE(FloatExtensions::RandomChance(draw, 10));
    EXPECT_EQ(engine::Random::GetState(), afterOneDraw);
    engine::Random::InitState(7);
    EXPECT_FALSE(FloatExtensions::RandomChance(std::nextafter(draw, 0.0f), 10));

    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += FloatExtensions::RandomChance(1, 4) ? 1 : 0;
    // One in four of 10000 is 2500, with a standard deviation of about 43. The sequence goes on
    // from seed 7, so the count is the same on each run.
    EXPECT_NEAR(hits, 2500, 200);
    // A draw lies between 0 and 4 inclusive, so a chance of 4 can't lose and a negative one can't
    // win.
    EXPECT_TRUE(FloatExtensions::RandomChance(4, 4));
    EXPECT_FALSE(FloatExtensions::RandomChance(-1, 4));
    // The checks above are all EXPECT, which carry on after a failure, so this line is reached and
    // later tests don't inherit the seed.
    engine::Random::SetState(saved);
}

TEST(FormattingNumbers, AddRangeAppendsTheSecondArray) {
    EXPECT_EQ(IntegerExtensions::AddRange({1, 2}, {3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(IntegerExtensions::AddRange({}, {4, 5}), (std::vector<int>{4, 5}));
    EXPECT_EQ(IntegerExtensions::AddRange({6}, {}), (std::vector<int>{6}));
    EXPECT_TRUE(IntegerExtensions::AddRange({}, {}).empty());
}

// The bytes FF, 80, 40 and 20 are 255, 128, 64 and 32, each divided by 255.
TEST(FormattingNumbers, ToColorReadsRedGreenBlueAlphaFromTheTopByteDown) {
    engine::Color c = IntegerExtensions::ToColor(0xFF804020u);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 64 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 32 / 255.0f);
    EXPECT_EQ(IntegerExtensions::ToColor(-1), engine::Color::white());
    EXPECT_EQ(IntegerExtensions::ToColor(0x000000FF), engine::Color::black());
    // As an int this value is negative, so a plain right shift would carry the sign into the red
    // byte. It has to come out as 255 all the same.
    EXPECT_EQ(IntegerExtensions::ToColor(static_cast<int>(0xFF0000FFu)), engine::Color::red());
    EXPECT_EQ(IntegerExtensions::ToColor(0u), engine::Color::clear());
}

}  // namespace
}  // namespace Lumoworks
