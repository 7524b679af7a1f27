#pragma once
// A progression report: a status and one progression level with its value and duration.

#include <string>

namespace Lumoworks::Framework::Analytics {

enum class ProgressionStatus { Start = 0, Complete = 1, Fail = 2 };

// "Start", "Complete" or "Fail".
const char* ToString(ProgressionStatus status);

struct ProgressionData {
    ProgressionStatus progressionStatus = ProgressionStatus::Start;
    std::string statusValue;
    std::string progression01;
    int progression01IntValue = 0;
    std::string progression01StringValue;
    float progression01Duration = 0;  // seconds

    // The six fields, labelled, in declaration order.
    std::string ToString() const;
};

}  // namespace Lumoworks::Framework::Analytics
