/*
 * Reads JSON numbers as floating-point values, giving nothing for other types or numbers out of
 * range.
 */
#include "engine/io/json_number.h"

#include <cmath>
#include <limits>

namespace engine::json_number {

std::optional<double> Double(const nlohmann::json& v) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
    return v.get<double>();
}

std::optional<float> Float(const nlohmann::json& v) {
    auto n = Double(v);
    // Checked before the cast, which is undefined beyond float's range.
    if (!n || std::fabs(*n) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*n);
}

}  // namespace engine::json_number
