#include "core/number_format.h"

#include <fmt/format.h>

#include <cmath>

namespace Lumoworks::NumberFormat {

namespace {

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// The value with the given number of decimals, halves away from zero; no sign on a zero result.
std::string Fixed(double value, int decimals) {
    // An exact half at these decimals is an odd multiple of 2^-(decimals + 1). The formatter
    // rounds those to even, so move them one step away from zero first.
    double scaled = std::ldexp(value, decimals + 1);
    if (std::isfinite(scaled) && std::trunc(scaled) == scaled && std::fmod(scaled, 2.0) != 0.0) {
        value = std::nextafter(value, value > 0 ? INFINITY : -INFINITY);
    }
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

}  // namespace

std::string Digits(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::string text = Fixed(value, 0);
    return text == "0" ? std::string() : text;
}

std::string Grouped(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::string digits = Fixed(value, 0);
    size_t first = digits.front() == '-' ? 1 : 0;
    std::string text = digits.substr(0, first);
    for (size_t i = first; i < digits.size(); ++i) {
        if (i > first && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string TwoDecimals(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Fixed(value, 2);
}

}  // namespace Lumoworks::NumberFormat
