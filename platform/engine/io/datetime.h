#pragma once
// Time spans (ticks of 100 ns) and calendar date-times in UTC or local time, years 1 to 9999.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest tick. NaN gives zero and values beyond the range saturate; both log.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks_; }

    // Components of the span; each carries the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }

    // The whole span in one unit, with its fraction.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Saturate at the ends of the range (logged) instead of overflowing.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    TimeSpan& operator+=(TimeSpan b) { return *this = *this + b; }
    TimeSpan& operator-=(TimeSpan b) { return *this = *this - b; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

  private:
    int64_t ticks_ = 0;
};

enum class DateTimeKind { Utc, Local };

class DateTime {
  public:
    // 0001-01-01 00:00:00 UTC.
    constexpr DateTime() = default;
    // Components out of range (year 1..9999, a real month and day, 24-hour time) log an error
    // and give 0001-01-01 00:00:00 of the kind.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static DateTime UtcNow();
    static DateTime Now();

    // Invariant texts: a date "2026-12-26" or "12/26/2026", optionally followed ('T' or spaces)
    // by "04:15", "04:15:00" or "04:15:00.1234567", then optionally "Z" or an offset "+02:00".
    // A text without a zone is read as UTC; one with an offset is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "2026-12-26 04:15:00": the wall clock of its kind, whole seconds.
    std::string ToString() const;

    // Between the two instants, whatever their kinds.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b);
    // Saturates at the ends of the calendar (logged).
    friend DateTime operator+(const DateTime& t, TimeSpan span);

    // Compare instants, whatever their kinds.
    friend bool operator==(const DateTime& a, const DateTime& b);
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b);

  private:
    DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace engine
