/*
 * Reads the held text on request, as a number through the remote-config SDK's value type or as a
 * flag through a pattern. A failed number read returns 0, so only the log tells it from a real
 * zero.
 */
#include "framework/analytics/lumo_config_value.h"

#include <regex>

#include "engine/core/log.h"
#include "sdk/remote_config.h"

namespace Lumoworks::Framework::Config {

int64_t LumoConfigValue::LongValue() const {
    if (auto number = sdk::RemoteConfigValue(text_, sdk::ValueSource::Remote).LongValue())
        return *number;
    engine::Log::Warning("Config value \"" + text_ + "\" is not a whole number");
    return 0;
}

double LumoConfigValue::DoubleValue() const {
    if (auto number = sdk::RemoteConfigValue(text_, sdk::ValueSource::Remote).DoubleValue())
        return *number;
    engine::Log::Warning("Config value \"" + text_ + "\" is not a number");
    return 0;
}

bool LumoConfigValue::BooleanValue() const {
    // Compiled on the first call and then shared by all values. The match covers the whole text,
    // so "YES" is true but "yes please" is false.
    static const std::regex truePattern(kTruePattern, std::regex::icase);
    return std::regex_match(text_, truePattern);
}

}  // namespace Lumoworks::Framework::Config
