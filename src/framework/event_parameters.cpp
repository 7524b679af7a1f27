/*
 * Turns an analytics value into text by visiting the variant with a set of overloads.
 */
#include "framework/event_parameters.h"

#include <fmt/format.h>

namespace Lumoworks::Framework::Analytics {

namespace {

struct TextOf {
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(ProgressionStatus v) const { return ToString(v); }
    // Takes int, int64_t, float and double; for the other kinds the non-template overloads win, so
    // a bool gives "True", not fmt's "true".
    template <class Number>
    std::string operator()(Number v) const {
        return fmt::format("{}", v);
    }
};

}  // namespace

std::string ToText(const EventValue& value) {
    return std::visit(TextOf{}, value);
}

}  // namespace Lumoworks::Framework::Analytics
