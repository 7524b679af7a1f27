/*
 * Turns a time span into short display text by testing its units from days down to seconds and
 * formatting from the first one that counts. The unit tests read the span's split parts, so 25
 * hours are 1 day and 1 hour. The functions share no state and differ in how many units they print
 * and how they spell them.
 */
#include "core/time_span_extensions.h"

#include <fmt/format.h>

#include <utility>

namespace Lumoworks::TimeSpanExtensions {

// The second unit is printed even when it is zero, so exactly five minutes give "5m 0s" and one
// day plus ten minutes gives "1d 0h". Anything smaller than the second unit is cut off, not
// rounded.
std::string TimeFormat(engine::TimeSpan span, bool isShort) {
    if (span.TotalDays() >= 1) {
        return isShort ? fmt::format("{0}d {1}h", span.Days(), span.Hours())
                       : fmt::format("{0}d {1}hr", span.Days(), span.Hours());
    }
    if (span.Hours() > 0) {
        return isShort ? fmt::format("{0}h {1}m", span.Hours(), span.Minutes())
                       : fmt::format("{0}hr {1}min", span.Hours(), span.Minutes());
    }
    if (span.Minutes() > 0) {
        return isShort ? fmt::format("{0}m {1}s", span.Minutes(), span.Seconds())
                       : fmt::format("{0}min {1}sec", span.Minutes(), span.Seconds());
    }
    return isShort ? fmt::format("{0}s", span.Seconds()) : fmt::format("{0}sec", span.Seconds());
}

// Smaller units are dropped without rounding: 1 hour 59 minutes gives "1 hour".
std::string TimeFormatSingleElement(engine::TimeSpan span) {
    if (span.TotalDays() >= 1) {
        int days = span.Days();
        return days == 1 ? fmt::format("{0} day", days) : fmt::format("{0} days", days);
    }
    int hours = span.Hours();
    if (hours > 0)
        return hours < 2 ? fmt::format("{0} hour", hours) : fmt::format("{0} hours", hours);
    int minutes = span.Minutes();
    if (minutes > 0) {
        return minutes < 2 ? fmt::format("{0} minute", minutes)
                           : fmt::format("{0} minutes", minutes);
    }
    return fmt::format("{0} seconds", span.Seconds());
}

// The array runs from the largest unit to the smallest, and the loop depends on that order because
// it returns at the first positive value.
std::string TimeFormatSingleElementShort(engine::TimeSpan span) {
    const std::pair<int, const char*> units[] = {
        {span.Days(), "d"}, {span.Hours(), "h"}, {span.Minutes(), "m"}, {span.Seconds(), "s"}};
    for (const auto& [value, letter] : units) {
        if (value > 0) return fmt::format("{0}{1}", value, letter);
    }
    return "0";
}

// The minutes are not wrapped at 60, so 2 hours and 5 seconds give "120:5".
std::string ShortTimeFormatColon(engine::TimeSpan span) {
    // Whole minutes from the ticks: the same as truncating TotalMinutes, without its rounding.
    return fmt::format("{0}:{1}", span.Ticks() / engine::TimeSpan::TicksPerMinute, span.Seconds());
}

}  // namespace Lumoworks::TimeSpanExtensions
