#pragma once
// Time left or passed relative to now.

#include "engine/io/datetime.h"

namespace Lumoworks::DateTimeExtensions {

// The current UTC time minus the timestamp: positive for a timestamp in the past.
engine::TimeSpan TimeRemaining(engine::DateTime utcTimestamp);

}  // namespace Lumoworks::DateTimeExtensions
