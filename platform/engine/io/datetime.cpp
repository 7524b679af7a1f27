/*
 * Does calendar and clock arithmetic on one count of 100 ns ticks since 0001-01-01 00:00. A pair
 * of inverse functions turns a date into a day number and back, and the remainder within a day is
 * the time. A DateTime stores the wall clock of its own kind, so differences and comparisons first
 * bring both sides to UTC through UtcTicks, while the component getters and ToString read the
 * ticks as stored. Stored ticks stay within 0 to kMaxTicks: results beyond that are clamped or
 * saturated, and Parse rejects them.
 */
#include "engine/io/datetime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr int64_t kUnixEpochDays = 719'162;               // 0001-01-01 to 1970-01-01
constexpr int64_t kUnixEpochTicks = kUnixEpochDays * TimeSpan::TicksPerDay;

// Rounds toward negative infinity, where plain division rounds toward zero. One tick before 1970
// is -1, and -1 / TicksPerSecond would give second 0; this gives -1, the second that holds the
// tick. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* unit) {
    if (std::isnan(value)) {
        Log::WarningF("TimeSpan: NaN {} read as zero", unit);
        return TimeSpan();
    }
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // The largest int64_t has no exact double, but 2^63 has, so the upper test is >= and the lower
    // one, where -2^63 itself fits, is a plain <. Casting a double outside this range is
    // undefined, so the test must come before the cast. Infinities end up here too.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (ticks >= kLimit || ticks < -kLimit) {
        Log::WarningF("TimeSpan: {} {} is out of range, saturated", value, unit);
        return TimeSpan(ticks > 0 ? std::numeric_limits<int64_t>::max()
                                  : std::numeric_limits<int64_t>::min());
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Proleptic Gregorian calendar, days counted from 0001-01-01.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so the leap day falls at the end of a year and month lengths
    // follow one formula. January and February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0. January 1 gives (153 * 10 + 2) / 5 + 0 = 306.
    int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 the days from 0000-03-01 to
    // 1970-01-01. For 0001-01-01 the sum is 0 + 306 - 719468 + 719162 = 0, the first day of the
    // count.
    return era * 146097 + doe - 719468 + kUnixEpochDays;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, through the same March-based years and 400-year eras. Day 0 gives
// z = 306, yoe = 0, doy = 306 and mp = 10, which is January 1 of year 1.
Civil CivilFromDays(int64_t days) {
    int64_t z = days - kUnixEpochDays + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, plain
    // division would give year 400; with the corrections it is 145999 / 365 = 399.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool ValidComponents(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: the month is checked before DaysInMonth uses it as an index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

int64_t ComponentTicks(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
}

// Seconds east of UTC of the local zone at a UTC instant.
int64_t LocalOffsetSeconds(int64_t utcTicks) {
    // Floor division keeps instants before 1970 in the right second.
    std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // An instant the C library cannot convert is treated as having no offset from UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

int64_t LocalToUtcTicks(int64_t wallTicks) {
    // The offset depends on the UTC instant, which is what is being sought, so the wall time first
    // stands in for it and the result is used for a second lookup. Say a zone goes from +1 to +2
    // hours at 01:00 UTC: wall time 01:30 first finds +2 and guesses 23:30 of the day before,
    // where the offset is +1, and so ends at the correct 00:30 UTC.
    int64_t guess = wallTicks - LocalOffsetSeconds(wallTicks) * TimeSpan::TicksPerSecond;
    return ClampTicks(wallTicks - LocalOffsetSeconds(guess) * TimeSpan::TicksPerSecond);
}

int64_t UtcTicks(int64_t ticks, DateTimeKind kind) {
    return kind == DateTimeKind::Utc ? ticks : LocalToUtcTicks(ticks);
}

// A cursor over a date-time text.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool SkipSpaces() {
        size_t start = pos_;
        while (Take(' ')) {
        }
        return pos_ > start;
    }
    // minCount to maxCount decimal digits; count receives how many were read.
    std::optional<int> Number(int minCount, int maxCount, int* count = nullptr) {
        // Stops at maxCount even if more digits follow, leaving them for the caller to trip over.
        // The cursor is not moved back on failure. The callers ask for at most 7 digits, so value
        // cannot overflow an int.
        int value = 0;
        int n = 0;
        while (n < maxCount && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++n;
        }
        if (count != nullptr) *count = n;
        if (n < minCount) return std::nullopt;
        return value;
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    const char* kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    // Blank text gives an empty view, on which Parse fails at its first number.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The time of day and zone after the date: ticks since midnight and the zone offset in seconds.
bool ParseTime(Reader& r, int64_t& timeTicks, int64_t& offsetSeconds) {
    auto hour = r.Number(1, 2);
    if (!hour || !r.Take(':')) return false;
    auto minute = r.Number(2, 2);
    if (!minute) return false;
    int second = 0;
    int64_t fraction = 0;
    if (r.Take(':')) {
        auto s = r.Number(2, 2);
        if (!s) return false;
        second = *s;
        if (r.Take('.')) {
            int digits = 0;
            auto f = r.Number(1, 7, &digits);
            if (!f) return false;
            fraction = *f;
            // Pads the fraction to seven digits, which makes it a tick count: ".5" reads as 5 and
            // becomes 5'000'000 ticks, half a second.
            for (int i = digits; i < 7; ++i)
                fraction *= 10;
        }
    }
    if (*hour > 23 || *minute > 59 || second > 59) return false;
    timeTicks = *hour * TimeSpan::TicksPerHour + *minute * TimeSpan::TicksPerMinute +
                second * TimeSpan::TicksPerSecond + fraction;
    // offsetSeconds is left untouched without a numeric offset, so the caller must set it to zero
    // first.
    if (r.Take('Z')) return true;
    char sign = r.Peek();
    // Whatever else stands here is not judged; Parse rejects the text because the reader is not at
    // its end.
    if (sign != '+' && sign != '-') return true;
    r.Take(sign);
    auto oh = r.Number(2, 2);
    if (!oh) return false;
    // The colon is optional, so "+0200" reads like "+02:00".
    r.Take(':');
    auto om = r.Number(2, 2);
    if (!om || *oh > 14 || *om > 59) return false;
    offsetSeconds = (*oh * 3600 + *om * 60) * (sign == '-' ? -1 : 1);
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay, "days");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour, "hours");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute, "minutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond, "seconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "milliseconds");
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) {
        Log::Warning("TimeSpan: sum out of range, saturated");
        // A sum overflows only when both operands have the same sign, so the sign of b tells which
        // end was passed.
        return TimeSpan(b.ticks_ > 0 ? std::numeric_limits<int64_t>::max()
                                     : std::numeric_limits<int64_t>::min());
    }
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) {
        Log::Warning("TimeSpan: difference out of range, saturated");
        // A difference overflows only when the signs differ, so a negative b means the upper end.
        return TimeSpan(b.ticks_ < 0 ? std::numeric_limits<int64_t>::max()
                                     : std::numeric_limits<int64_t>::min());
    }
    return TimeSpan(difference);
}

TimeSpan operator-(TimeSpan a) {
    // Going through the subtraction makes the negated minimum saturate to the maximum, as it has
    // no positive counterpart.
    return TimeSpan() - a;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
    if (!ValidComponents(year, month, day, hour, minute, second)) {
        Log::ErrorF("DateTime: invalid date-time {}-{}-{} {}:{}:{}, using 0001-01-01 00:00:00",
                    year, month, day, hour, minute, second);
        // ticks_ keeps its initial zero, and the kind stays the one asked for.
        return;
    }
    ticks_ = ComponentTicks(year, month, day, hour, minute, second);
}

DateTime DateTime::UtcNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    int64_t hundredNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(ClampTicks(kUnixEpochTicks + hundredNs), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader r(Trim(text));
    int firstDigits = 0;
    auto first = r.Number(1, 4, &firstDigits);
    if (!first) return std::nullopt;
    std::optional<int> year, month, day;
    // The digit count and separator choose the form: four digits and '-' start with the year, one
    // or two digits and '/' with the month. Anything else leaves year empty and fails below.
    if (firstDigits == 4 && r.Take('-')) {
        year = first;
        month = r.Number(1, 2);
        if (!r.Take('-')) return std::nullopt;
        day = r.Number(1, 2);
    } else if (firstDigits <= 2 && r.Take('/')) {
        month = first;
        day = r.Number(1, 2);
        if (!r.Take('/')) return std::nullopt;
        year = r.Number(4, 4);
    }
    if (!year || !month || !day || !ValidComponents(*year, *month, *day, 0, 0, 0)) {
        return std::nullopt;
    }
    int64_t timeTicks = 0;
    int64_t offsetSeconds = 0;
    if (!r.AtEnd()) {
        if (!r.Take('T') && !r.SkipSpaces()) return std::nullopt;
        if (!ParseTime(r, timeTicks, offsetSeconds) || !r.AtEnd()) return std::nullopt;
    }
    // An offset is positive east of UTC, so it is subtracted: 04:15 at +02:00 becomes 02:15 UTC.
    int64_t ticks = ComponentTicks(*year, *month, *day, 0, 0, 0) + timeTicks -
                    offsetSeconds * TimeSpan::TicksPerSecond;
    // The offset can push a valid date out of the calendar, as with 0001-01-01 00:00+02:00. Such a
    // text is refused, not clamped.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
}

int DateTime::Year() const {
    // Plain division is enough because ticks_ is never negative.
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}

DateTime DateTime::ToUniversalTime() const {
    return DateTime(UtcTicks(ticks_, kind_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Adding the offset to a value that is already local would count it twice.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + LocalOffsetSeconds(ticks_) * TimeSpan::TicksPerSecond),
                    DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(),
                       Minute(), Second());
}

TimeSpan operator-(const DateTime& a, const DateTime& b) {
    // Both sides lie within 0 to kMaxTicks, so the subtraction cannot overflow.
    return TimeSpan(UtcTicks(a.ticks_, a.kind_) - UtcTicks(b.ticks_, b.kind_));
}

DateTime operator+(const DateTime& t, TimeSpan span) {
    int64_t ticks = 0;
    // The span is added to the ticks as stored, so a Local value moves along its wall clock and
    // keeps its kind. As t is never negative, the sign of the span tells which end was passed.
    if (__builtin_add_overflow(t.ticks_, span.Ticks(), &ticks) || ticks < 0 || ticks > kMaxTicks) {
        Log::Warning("DateTime: result beyond the calendar, saturated");
        return DateTime(span.Ticks() > 0 ? kMaxTicks : 0, t.kind_);
    }
    return DateTime(ticks, t.kind_);
}

bool operator==(const DateTime& a, const DateTime& b) {
    // Values of different kinds can be equal while their Hour() differs.
    return UtcTicks(a.ticks_, a.kind_) == UtcTicks(b.ticks_, b.kind_);
}

std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return UtcTicks(a.ticks_, a.kind_) <=> UtcTicks(b.ticks_, b.kind_);
}

}  // namespace engine
