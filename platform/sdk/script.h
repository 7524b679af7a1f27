#pragma once
// The SDK stand-ins' script: one JSON object with a section per SDK ("mediation", "bidding",
// "productAnalytics", ...) that sets latencies, fills, failures and answers. Loaded from the file
// given with --sdk-config, or set by tests; an SDK without a section behaves by its defaults,
// which let the game run unattended.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/io/json_number.h"

namespace sdk {

class Script {
  public:
    // Reads the file; false (logged) when it cannot be read or is not a JSON object, and the
    // script is then empty.
    static bool Load(const std::string& path);
    static void Set(nlohmann::json script);
    static void Clear();

    // The SDK's section; an empty object when there is none.
    static const nlohmann::json& Section(const std::string& sdk);
    // A value of the section, or the default when it is missing. A value that does not fit the
    // default's type (another kind, a decimal for a whole number, a number out of range) is
    // refused with a warning naming the section and key, and the default is used.
    template <class T>
    static T Value(const std::string& sdk, const std::string& key, T defaultValue) {
        return ValueIn(Section(sdk), sdk, key, std::move(defaultValue));
    }
    // The same for an object inside a section; `where` names it in the warning.
    template <class T>
    static T ValueIn(const nlohmann::json& object, const std::string& where, const std::string& key,
                     T defaultValue) {
        auto it = object.find(key);
        if (it == object.end()) return defaultValue;
        if (auto value = Convert(*it, defaultValue)) return std::move(*value);
        Refuse(where, key, *it);
        return defaultValue;
    }
    // The seed of the stand-ins' generators ("seed" at the top level, 1 by default).
    static uint32_t Seed();
    // The warning for a value that a stand-in reading its key by itself cannot take.
    static void Refuse(const std::string& where, const std::string& key,
                       const nlohmann::json& value);

  private:
    template <class T>
    static std::optional<T> Convert(const nlohmann::json& value, const T& defaultValue) {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) return value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) return value.get<std::string>();
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            if (value.type() == defaultValue.type()) return value;
        } else if constexpr (std::is_same_v<T, double>) {
            return engine::json_number::Double(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::json_number::Float(value);
        } else {
            static_assert(std::is_integral_v<T>,
                          "a script value is a bool, number, string or JSON");
            return engine::json_number::Integer<T>(value);
        }
        return std::nullopt;
    }
};

}  // namespace sdk
