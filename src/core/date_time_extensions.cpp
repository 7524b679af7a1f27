/*
 * Subtracts the timestamp from the current UTC time, so a future timestamp gives a negative span.
 */
#include "core/date_time_extensions.h"

namespace Lumoworks::DateTimeExtensions {

engine::TimeSpan TimeRemaining(engine::DateTime utcTimestamp) {
    return engine::DateTime::UtcNow() - utcTimestamp;
}

}  // namespace Lumoworks::DateTimeExtensions
