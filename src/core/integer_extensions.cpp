/*
 * Turns integers into display text, colours and bounded powers, and joins integer lists. The
 * functions keep no state and don't depend on one another, apart from the signed ToColor, which
 * forwards to the unsigned one.
 */
#include "core/integer_extensions.h"

#include <fmt/format.h>

#include <limits>

#include "core/double_extensions.h"
#include "core/float_extensions.h"
#include "engine/core/log.h"

namespace Lumoworks::IntegerExtensions {

std::string AbbrivateNum(uint64_t num) {
    if (num < 1000) return fmt::format("{}", num);
    return DoubleExtensions::AbbrivateNum(static_cast<double>(num));
}

std::string AbbrivateNum(int num) {
    // Negative numbers take this branch too, whatever their size: -5000 gives "-5000".
    if (num < 1000) return fmt::format("{}", num);
    return FloatExtensions::AbbrivateNum(static_cast<float>(num));
}

std::string GetOrderText(int index) {
    int lastTwo = index % 100;
    // The teens are caught before the last digit is looked at: 112 leaves 12 and gives "112th",
    // while 122 leaves 22, then 2, and gives "122nd".
    if (lastTwo >= 11 && lastTwo <= 19) return fmt::format("{0}th", index);
    switch (lastTwo % 10) {
        case 1:
            return fmt::format("{0}st", index);
        case 2:
            return fmt::format("{0}nd", index);
        case 3:
            return fmt::format("{0}rd", index);
        default:
            return fmt::format("{0}th", index);
    }
}

bool Between(int x, int min, int max, bool inclusive) {
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

int Pow(int val, int pow) {
    int result = 1;
    for (int i = 0; i < pow; ++i) {
        if (__builtin_mul_overflow(result, val, &result)) {
            engine::Log::WarningF("IntegerExtensions: {}^{} does not fit an int, saturated", val,
                                  pow);
            // The sign comes from the whole exponent, not from the step that overflowed: (-10)^11
            // overflows at the tenth multiplication, yet returns the minimum because 11 is odd.
            bool negative = val < 0 && pow % 2 == 1;
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
    }
    return result;
}

std::vector<int> AddRange(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> items;
    items.reserve(a.size() + b.size());
    items.insert(items.end(), a.begin(), a.end());
    items.insert(items.end(), b.begin(), b.end());
    return items;
}

engine::Color ToColor(uint32_t colorCode) {
    // Each cast keeps the low eight bits of the shifted code, so 0xFF8000FF splits into 255, 128,
    // 0, 255.
    return engine::Color32(static_cast<uint8_t>(colorCode >> 24),
                           static_cast<uint8_t>(colorCode >> 16),
                           static_cast<uint8_t>(colorCode >> 8), static_cast<uint8_t>(colorCode));
}

engine::Color ToColor(int colorCode) {
    // The cast keeps the bit pattern, so -1 becomes 0xFFFFFFFF, and it selects the unsigned
    // overload instead of calling this one again.
    return ToColor(static_cast<uint32_t>(colorCode));
}

}  // namespace Lumoworks::IntegerExtensions
