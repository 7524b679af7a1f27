#pragma once
// Short texts of time spans.

#include <string>

#include "engine/io/datetime.h"

namespace Lumoworks::TimeSpanExtensions {

// The two largest units: "1d 2h" / "1d 2hr", "3h 4m" / "3hr 4min", "5m 6s" / "5min 6sec",
// "7s" / "7sec".
std::string TimeFormat(engine::TimeSpan span, bool isShort);

// The largest unit alone, spelled out: "1 day", "3 hours", "1 minute", "45 seconds".
std::string TimeFormatSingleElement(engine::TimeSpan span);

// The largest positive unit with its letter: "2d", "5h", "1m", "9s"; "0" when none is positive.
std::string TimeFormatSingleElementShort(engine::TimeSpan span);

// Whole minutes and seconds, unpadded: 90 s -> "1:30", 65 s -> "1:5".
std::string ShortTimeFormatColon(engine::TimeSpan span);

}  // namespace Lumoworks::TimeSpanExtensions
