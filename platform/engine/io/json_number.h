#pragma once
// Numbers of a JSON document as C++ types, or nothing when they do not fit: an integer type takes
// only whole numbers within its range (never a decimal), float and double only finite numbers
// within their range.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace engine::json_number {

template <class I>
std::optional<I> Integer(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        auto n = v.get<uint64_t>();
        if (std::in_range<I>(n)) return static_cast<I>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        if (std::in_range<I>(n)) return static_cast<I>(n);
    }
    return std::nullopt;
}

std::optional<double> Double(const nlohmann::json& v);
std::optional<float> Float(const nlohmann::json& v);

}  // namespace engine::json_number
