/*
 * Pins down the arithmetic, limits and text forms of TimeSpan and DateTime, both of which count
 * whole ticks of 100 nanoseconds. Results out of range are clamped and logged, invalid components
 * give tick 0 with an error, and texts that cannot be parsed give an empty optional. A DateTime
 * also has a kind, UTC or local, and comparisons and differences work on the instant whatever the
 * kind. The last fixture changes the time zone of the process to make that visible, and restores
 * it after the test.
 */
#include "engine/io/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsAndTotals) {
    TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                    TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // The Total functions express the whole span in one unit, while the components above give only
    // what is left after the larger units: 36 hours are 1.5 days in total.
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2).TotalMilliseconds(), 2000.0);
}

TEST(TimeSpanTest, NegativeSpansKeepTheSignInEveryComponent) {
    // Components are cut towards zero, not down: -90.25 seconds is -1 minute, -30 seconds and -250
    // milliseconds, and Days is 0 and not -1.
    TimeSpan span = -TimeSpan::FromSeconds(90.25);
    EXPECT_EQ(span.Minutes(), -1);
    EXPECT_EQ(span.Seconds(), -30);
    EXPECT_EQ(span.Milliseconds(), -250);
    EXPECT_EQ(span.Days(), 0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -90.25);
}

TEST(TimeSpanTest, FractionsRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.1).Ticks(), 11'000'000);
    // One millisecond is 10,000 ticks, so this is 0.4 of a tick and rounds to 0; the next value is
    // 0.6 of a tick and rounds to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(-0.5).Ticks(), -30 * TimeSpan::TicksPerSecond);
}

TEST(TimeSpanTest, BadValuesLogAndGiveSafeSpans) {
    LogCapture log;
    // NaN has no nearest limit to clamp to, so it becomes the zero span; huge and infinite values
    // go to the limit on their side.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeSpan::FromHours(INFINITY).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(log.Count(LogLevel::Warning, "TimeSpan"), 4);
}

TEST(TimeSpanTest, ArithmeticAndComparison) {
    TimeSpan a = TimeSpan::FromSeconds(10);
    TimeSpan b = TimeSpan::FromSeconds(4);
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(14));
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(6));
    EXPECT_EQ(b - a, -TimeSpan::FromSeconds(6));
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::FromSeconds(1);
    EXPECT_EQ(c, TimeSpan::FromSeconds(13));
    EXPECT_LT(b, a);
    EXPECT_GT(a, b);
    EXPECT_LE(a, a);
    EXPECT_NE(a, b);
}

TEST(TimeSpanTest, OverflowSaturatesAndLogs) {
    LogCapture log;
    TimeSpan max(std::numeric_limits<int64_t>::max());
    TimeSpan min(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(max + TimeSpan(1), max);
    EXPECT_EQ(min - TimeSpan(1), min);
    EXPECT_EQ(min + TimeSpan(-1), min);
    // The smallest 64-bit value has no positive counterpart, as the largest is one short of it, so
    // negating it must clamp as well.
    EXPECT_EQ(-min, max);
    EXPECT_EQ(log.Count(LogLevel::Warning, "TimeSpan"), 4);
}

TEST(DateTimeTest, ComponentsAndDefaultText) {
    DateTime t(2026, 12, 26, 4, 15, 9);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 26);
    EXPECT_EQ(t.Hour(), 4);
    EXPECT_EQ(t.Minute(), 15);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.ToString(), "2026-12-26 04:15:09");
    // A default DateTime is tick 0, the first moment of year 1.
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2024, 2, 29).ToString(), "2024-02-29 00:00:00");
}

TEST(DateTimeTest, InvalidComponentsLogAndGiveTheFirstDay) {
    LogCapture log;
    // Each row breaks one rule: 2023 is no leap year, nor is 1900, which divides by 100 but not by
    // 400. Then come month 13, years 0 and 10000, April 31, hour 24, minute 60 and second -1.
    const int cases[][6] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
                            {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2026, 4, 31, 0, 0, 0},
                            {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, -1}};
    for (const auto& c : cases) {
        DateTime t(c[0], c[1], c[2], c[3], c[4], c[5]);
        // Tick 0 is also a valid date, so the result alone does not reveal the failure; the logged
        // errors, one for each row, do.
        EXPECT_EQ(t.Ticks(), 0) << c[0] << "-" << c[1] << "-" << c[2];
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "DateTime: invalid date-time"), 9);
}

TEST(DateTimeTest, DifferencesAndSums) {
    DateTime epoch(1970, 1, 1);
    DateTime t(2026, 12, 26, 4, 15, 0);
    // From 1970-01-01 to this date are 20813 days, and 20813 * 86400 + 4 * 3600 + 15 * 60 =
    // 1798258500.
    EXPECT_EQ(t - epoch, TimeSpan::FromSeconds(1798258500));
    EXPECT_EQ(epoch - t, -TimeSpan::FromSeconds(1798258500));
    // Ticks count from year 1, so the Unix epoch is 719162 days in: 719162 * 86400 * 10,000,000.
    EXPECT_EQ(epoch.Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ((DateTime(2024, 2, 28, 23) + TimeSpan::FromHours(2)).ToString(),
              "2024-02-29 01:00:00");
    EXPECT_EQ((DateTime(2026, 1, 1) + TimeSpan::FromSeconds(-1)).ToString(), "2025-12-31 23:59:59");
    EXPECT_EQ(epoch + TimeSpan::FromSeconds(1798258500), t);
    EXPECT_LT(epoch, t);
    EXPECT_NE(epoch, t);
}

TEST(DateTimeTest, SumsBeyondTheCalendarSaturate) {
    LogCapture log;
    DateTime last = DateTime(9999, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(5);
    // The text stops at whole seconds, so this shows that the sum stayed in the last second of
    // year 9999, not which tick it took.
    EXPECT_EQ(last.ToString(), "9999-12-31 23:59:59");
    DateTime first = DateTime(1, 1, 1) + TimeSpan::FromDays(-1);
    EXPECT_EQ(first.Ticks(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "DateTime: result beyond the calendar"), 2);
}

TEST(DateTimeTest, UtcNowFollowsTheSystemClock) {
    double unixSeconds = (DateTime::UtcNow() - DateTime(1970, 1, 1)).TotalSeconds();
    // The two clocks are read one after the other, and std::time gives whole seconds only, hence
    // the tolerance.
    EXPECT_NEAR(unixSeconds, static_cast<double>(std::time(nullptr)), 2.0);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_NEAR((DateTime::Now() - DateTime::UtcNow()).TotalSeconds(), 0.0, 2.0);
}

TEST(DateTimeTest, ParsesCommonInvariantTexts) {
    // With slashes the month comes first, so 1/2/2026 is January 2. A text without a zone is taken
    // as UTC. An offset is subtracted to reach UTC: 04:15 at +02:00 is 02:15, and 23:15 at -0130
    // is 00:45 on the next day.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-26", "2026-12-26 00:00:00"},
        {"2026-12-26T04:15:00Z", "2026-12-26 04:15:00"},
        {"2026-12-26T04:15:00", "2026-12-26 04:15:00"},
        {"12/26/2026 04:15:00", "2026-12-26 04:15:00"},
        {"2026-12-26 04:15:00", "2026-12-26 04:15:00"},
        {"  2026-12-26 04:15  ", "2026-12-26 04:15:00"},
        {"1/2/2026 4:05", "2026-01-02 04:05:00"},
        {"2026-1-2", "2026-01-02 00:00:00"},
        {"2026-12-26T04:15:00+02:00", "2026-12-26 02:15:00"},
        {"2026-12-26T23:15:00-0130", "2026-12-27 00:45:00"},
        {"2024-02-29T12:00:00.123Z", "2024-02-29 12:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        std::optional<DateTime> t = DateTime::Parse(text);
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_EQ(t->ToString(), expected) << text;
        EXPECT_EQ(t->Kind(), DateTimeKind::Utc) << text;
    }
    DateTime withFraction = *DateTime::Parse("2026-12-26T04:15:00.1234567Z");
    // Seven digits after the point are exactly ticks, so .1234567 is 1,234,567 of them. ToString
    // leaves fractions out, so they have to be checked through a difference.
    EXPECT_EQ(withFraction - DateTime(2026, 12, 26, 4, 15, 0), TimeSpan(1'234'567));
    EXPECT_EQ(*DateTime::Parse("2026-12-26 04:15:00.5") - DateTime(2026, 12, 26, 4, 15, 0),
              TimeSpan::FromMilliseconds(500));
}

TEST(DateTimeTest, RejectsMalformedTexts) {
    // Most rows break the form or a range, such as month 26, a two-digit year, an offset of 15
    // hours or a zone without a time. The last two are well formed, but their offsets move the
    // instant an hour before year 1 or past year 9999. Parsing refuses them, where a sum would
    // clamp.
    const char* cases[] = {"",
                           "   ",
                           "hello",
                           "2026",
                           "2026-12",
                           "2026-13-01",
                           "2026-02-30",
                           "26/12/2026",
                           "12/26/26",
                           "2026/12/26",
                           "2026-12-26T",
                           "2026-12-26T25:00",
                           "2026-12-26T04:60",
                           "2026-12-26T04:15:61",
                           "2026-12-26T04:5",
                           "2026-12-26 04:15:00 later",
                           "2026-12-26T04:15:00.Z",
                           "2026-12-26T04:15:00+15:00",
                           "2026-12-26T04:15:00+02:",
                           "2026-12-26Z",
                           "0001-01-01T00:00:00+01:00",
                           "9999-12-31T23:59:59-01:00"};
    for (const char* text : cases) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
}

TEST(DateTimeTest, ParsedDefaultTextRoundTrips) {
    DateTime t(2031, 7, 4, 18, 30, 45);
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
}

// Runs with a fixed zone two hours east of UTC and puts the old zone back afterwards.
class LocalTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // The text is copied because the pointer from getenv may no longer hold the old value once
        // setenv has run.
        if (old != nullptr) oldZone_ = old;
        // POSIX counts the offset as hours to add to local time to reach UTC, so -2 means two
        // hours east. tzset must follow for the C library to take up the change.
        setenv("TZ", "EET-2", 1);
        tzset();
    }
    void TearDown() override {
        // An empty optional means that TZ was not set at all, so it is removed again and not set
        // to some text.
        if (oldZone_) {
            setenv("TZ", oldZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> oldZone_;
};

TEST_F(LocalTimeTest, ConvertsBetweenKindsAndComparesInstants) {
    DateTime utc(2026, 1, 1, 12, 0, 0);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString(), "2026-01-01 14:00:00");
    EXPECT_EQ(local.ToUniversalTime().ToString(), "2026-01-01 12:00:00");
    EXPECT_EQ(local, utc);
    EXPECT_EQ(local - utc, TimeSpan());
    DateTime localNoon(2026, 1, 1, 12, 0, 0, DateTimeKind::Local);
    // Noon local is 10:00 UTC in this zone, so noon UTC is two hours later although both show the
    // same clock time.
    EXPECT_EQ(utc - localNoon, TimeSpan::FromHours(2));
    EXPECT_LT(localNoon, utc);
    // Here the zone is surely not UTC, so a difference that compared clock times would be off by
    // 7200 seconds.
    EXPECT_NEAR((DateTime::Now() - DateTime::UtcNow()).TotalSeconds(), 0.0, 2.0);
    EXPECT_NEAR((DateTime::UtcNow() - DateTime::Now().ToUniversalTime()).TotalSeconds(), 0.0, 2.0);
}

}  // namespace
}  // namespace engine
