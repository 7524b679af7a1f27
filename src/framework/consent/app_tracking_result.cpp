/*
 * Turns the prompts' answer texts into tracking results, and results into names. Both text readers
 * share ReadInteger, so they accept the same number format and differ only in how they map the
 * number.
 */
#include "framework/consent/app_tracking_result.h"

#include <charconv>
#include <string_view>

namespace Lumoworks::Framework::Consent {

namespace {

// A whole decimal integer with optional blanks around it, read the same in every locale.
std::optional<int> ReadInteger(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // Trims both ends: in " 2 " the first and the last non-blank are both at index 1, so the
    // length is 1 - 1 + 1 = 1.
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "2x"
    // reads 2 but is refused. A number too large for int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

const char* ToString(AppTrackingResult result) {
    switch (result) {
        case AppTrackingResult::NotDetermined:
            return "NotDetermined";
        case AppTrackingResult::Restricted:
            return "Restricted";
        case AppTrackingResult::Denied:
            return "Denied";
        case AppTrackingResult::Authorized:
            return "Authorized";
    }
    return "NotDetermined";
}

std::optional<AppTrackingResult> FromButtonIndex(const std::string& text) {
    const std::optional<int> index = ReadInteger(text);
    if (!index) return std::nullopt;
    return *index == 0 ? AppTrackingResult::Authorized : AppTrackingResult::Denied;
}

std::optional<AppTrackingResult> FromStatusNumber(const std::string& text) {
    const std::optional<int> status = ReadInteger(text);
    // Keeps the cast below within the enumerators, whose values are 0 to 3; a new enumerator would
    // need this bound moved.
    if (!status || *status < 0 || *status > 3) return std::nullopt;
    return static_cast<AppTrackingResult>(*status);
}

}  // namespace Lumoworks::Framework::Consent
