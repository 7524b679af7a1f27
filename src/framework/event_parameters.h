#pragma once
// The parameters of an analytics event: named values of a few kinds, kept in the order given.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/progression_data.h"

namespace Lumoworks::Framework::Analytics {

using EventValue = std::variant<bool, int, int64_t, float, double, std::string, ProgressionStatus>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// The value's text form: numbers in their shortest exact form, "True" / "False", a status by
// its name.
std::string ToText(const EventValue& value);

}  // namespace Lumoworks::Framework::Analytics
