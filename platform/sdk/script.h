#pragma once
// The SDK stand-ins' script: one JSON object with a section per SDK ("mediation", "bidding",
// "productAnalytics", ...) that sets latencies, fills, failures and answers. Loaded from the file
// given with --sdk-config, or set by tests; an SDK without a section behaves by its defaults,
// which let the game run unattended.

#include <nlohmann/json.hpp>
#include <string>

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
    // A value of the section, or the default when it is missing or of another kind.
    template <class T>
    static T Value(const std::string& sdk, const std::string& key, T defaultValue) {
        const nlohmann::json& section = Section(sdk);
        auto it = section.find(key);
        if (it == section.end()) return defaultValue;
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return defaultValue;
        }
    }
    // The seed of the stand-ins' generators ("seed" at the top level, 1 by default).
    static uint32_t Seed();
};

}  // namespace sdk
