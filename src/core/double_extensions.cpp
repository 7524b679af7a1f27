/*
 * Turns doubles into short display text and offers small arithmetic helpers; text that cannot be
 * abbreviated falls back to NumberFormat::Grouped.
 */
#include "core/double_extensions.h"

#include <cmath>

#include "core/extension_helpers.h"
#include "core/number_format.h"

namespace Lumoworks::DoubleExtensions {

namespace {

constexpr double kLn1000 = 6.907755278982137;

}  // namespace

std::string AbbrivateNum(double num) {
    // NaN and infinity have no place in the table; neither has anything beyond its last entry.
    if (num < 1000 || !std::isfinite(num)) return NumberFormat::Grouped(num);
    // The logarithm to base 1000, cut to a whole number, counts the thousands steps: 12,345 gives
    // about 1.36, so p = 1 and the suffix is table entry 0.
    int p = static_cast<int>(std::log(num) / kLn1000);
    if (p < 1 || p > static_cast<int>(ExtensionHelpers::CURRENCY_ABBREVATIONS.size())) {
        return NumberFormat::Grouped(num);
    }
    // Four characters hold three digits and the point. A text such as "123.46" is cut to "123.",
    // and the trimming below removes the point left at its end.
    std::string text = NumberFormat::TwoDecimals(num / std::pow(1000.0, p)).substr(0, 4);
    size_t first = text.find_first_not_of('.');
    size_t last = text.find_last_not_of('.');
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    return text + std::string(ExtensionHelpers::CURRENCY_ABBREVATIONS[p - 1]);
}

std::string ToIntString(double value) {
    std::string text = NumberFormat::Digits(value);
    // An empty digit text stands for zero here and must not reach the caller as an empty string.
    return text.empty() ? "0" : text;
}

double Pow(double val, int pow) {
    double result = 1;
    for (int i = 0; i < pow; ++i)
        result *= val;
    return result;
}

double Clamp(double val, double min, double max) {
    if (val < min) return min;
    if (val > max) return max;
    return val;
}

}  // namespace Lumoworks::DoubleExtensions
