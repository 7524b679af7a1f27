/*
 * Turns a progression report and its status into readable text.
 */
#include "framework/progression_data.h"

#include <fmt/format.h>

namespace Lumoworks::Framework::Analytics {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enum, such as one cast from an integer; it then reads as
    // a start.
    return "Start";
}

std::string ProgressionData::ToString() const {
    // The status needs the qualified call, because inside the struct the member ToString() hides
    // the free function of that name.
    return fmt::format(
        "Status: {0}  -- StatusValue: {1}   -- progression01: {2}   -- progression01IntValue: {3}"
        "   -- progression01StringValue: {4}   -- progression01Duration: {5}",
        Analytics::ToString(progressionStatus), statusValue, progression01, progression01IntValue,
        progression01StringValue, progression01Duration);
}

}  // namespace Lumoworks::Framework::Analytics
