/*
 * Turns floats into short text, brings angles into range and offers small number helpers.
 * ToAngle180 and ToAngle360 differ only in the lower bound they give ByWholeTurns, and IsClockwise
 * takes the sign of the difference that ToAngle180 returns.
 */
#include "core/float_extensions.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/double_extensions.h"
#include "core/extension_helpers.h"
#include "core/number_format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Lumoworks::FloatExtensions {

namespace {

// The natural logarithm of 1000; dividing by it turns a natural logarithm into one to base 1000.
constexpr float kLn1000 = 6.9077554f;

// Beyond this many degrees whole turns are taken off at once, so the loops stay short.
constexpr float kLoopLimit = 36000.0f;

// The angle moved by whole turns until it lies in [low, low + 360]. A non-finite angle gives 0.
float ByWholeTurns(float angle, float low) {
    if (!std::isfinite(angle)) {
        engine::Log::WarningF("FloatExtensions: angle {} is not finite, using 0", angle);
        return 0.0f;
    }
    // Subtracting 360 from a huge float can leave it unchanged, and the loop below would never
    // end. fmod keeps the sign and leaves less than one turn.
    if (std::fabs(angle) > kLoopLimit) angle = std::fmod(angle, 360.0f);
    // Both ends of the range stay as they are: with low = -180, 540 becomes 180, and -180 is kept.
    while (angle < low)
        angle += 360.0f;
    while (angle > low + 360.0f)
        angle -= 360.0f;
    return angle;
}

}  // namespace

std::string AbbrivateNum(float num) {
    float whole = std::floor(num);
    // NaN and infinity have no place in the table.
    if (!std::isfinite(whole)) return NumberFormat::Grouped(whole);
    // Negative values of any size leave here without a suffix. A negative zero is replaced so that
    // it does not print as "-0".
    if (whole < 1000) return fmt::format("{:.0f}", whole == 0 ? 0.0f : whole);
    // The number of whole factors of 1000: 12,345 gives 1.36, so p = 1, v = 12.345 and the suffix
    // is entry 0, "k".
    int p = static_cast<int>(std::log(whole) / kLn1000);
    if (p < 1 || p > static_cast<int>(ExtensionHelpers::CURRENCY_ABBREVATIONS.size())) {
        return fmt::format("{:.0f}", whole);
    }
    float v = whole / static_cast<float>(std::pow(1000.0, p));
    return NumberFormat::TwoDecimals(v) +
           std::string(ExtensionHelpers::CURRENCY_ABBREVATIONS[p - 1]);
}

std::string ToIntString(float value) {
    return DoubleExtensions::ToIntString(value);
}

bool IsClockwise(float angle1, float angle2) {
    // From 350 to 10 the difference -340 becomes 20, so the result is true. Equal angles give
    // false.
    return ToAngle180(angle2 - angle1) > 0.0f;
}

float ToAngle180(float angle) {
    return ByWholeTurns(angle, -180.0f);
}

float ToAngle360(float angle) {
    return ByWholeTurns(angle, 0.0f);
}

bool Between(float x, float min, float max, bool inclusive) {
    if (min > max) std::swap(min, max);
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

float Pow(float val, int pow) {
    float result = 1.0f;
    for (int i = 0; i < pow; ++i)
        result *= val;
    return result;
}

engine::Vector2 DegreeToDirection(float deg) {
    float r = deg * 0.017453292f;
    return {std::cos(r), std::sin(r)};
}

double Lerp(float t, double start, double end) {
    return start + (end - start) * engine::Mathf::Clamp01(t);
}

bool RandomChance(float numerator, float denominator) {
    return numerator >= engine::Random::Range(0.0f, denominator);
}

}  // namespace Lumoworks::FloatExtensions
