/*
 * Carries the keyed settings fields between a settings record and the remote-config SDK, walking
 * the table that RemoteConfigKeys() yields. On the way out, each field's variant is visited into a
 * JSON value or a text. On the way back, each SDK value is read as the kind its key declares and
 * handed to that key's setter. A value that cannot be read is logged and skipped, so one bad key
 * does not stop the others. The save and load functions put log lines around the settings store.
 */
#include "framework/analytics/lumo_framework_settings_remote_config_extension.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "framework/lumo_framework_settings_store.h"
#include "framework/remote_config_keys.h"
#include "sdk/remote_config.h"

namespace Lumoworks::Framework::Config::LumoFrameworkSettingsRemoteConfigExtension {

namespace {

struct JsonOf {
    // A JSON field goes out as a string that holds its serialised text, so {"a":1} becomes one
    // quoted string and not a nested object. Read parses such text back.
    nlohmann::ordered_json operator()(const ConfigJson& v) const { return v.document.dump(); }
    template <class Value>
    nlohmann::ordered_json operator()(const Value& v) const {
        return v;
    }
};

struct TextOf {
    // Overload resolution prefers this exact match to the template below; through the template a
    // flag would come out as fmt's "true" or "false" in lower case.
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const ConfigJson& v) const { return v.document.dump(); }
    template <class Number>
    std::string operator()(Number v) const {
        return fmt::format("{}", v);
    }
};

// The SDK value read as the key's kind; nothing (with the reason) when it cannot be.
std::optional<ConfigValue> Read(const RemoteConfigKey& key, const sdk::RemoteConfigValue& value,
                                std::string& reason) {
    switch (key.kind) {
        case ConfigValueKind::String:
            return ConfigValue(value.StringValue());
        case ConfigValueKind::Bool:
            if (auto flag = value.BooleanValue()) return ConfigValue(*flag);
            reason = "is not a flag";
            return std::nullopt;
        // The range is checked on the wide value, before the cast. With a 32-bit int, 2147483647
        // passes and 2147483648 is refused instead of being changed by the conversion.
        case ConfigValueKind::Int: {
            auto number = value.LongValue();
            if (!number) {
                reason = "is not a whole number";
            } else if (*number < std::numeric_limits<int>::min() ||
                       *number > std::numeric_limits<int>::max()) {
                reason = "is out of range";
            } else {
                return ConfigValue(static_cast<int>(*number));
            }
            return std::nullopt;
        }
        // The lower bound is -max() because numeric_limits<float>::min() is the smallest positive
        // normal number, not the most negative one. A value such as 1e39 is refused, since float
        // ends near 3.4e38.
        case ConfigValueKind::Float: {
            auto number = value.DoubleValue();
            if (!number) {
                reason = "is not a number";
            } else if (*number < -std::numeric_limits<float>::max() ||
                       *number > std::numeric_limits<float>::max()) {
                reason = "is out of range";
            } else {
                return ConfigValue(static_cast<float>(*number));
            }
            return std::nullopt;
        }
        case ConfigValueKind::Json: {
            // The last argument turns parse exceptions off, so malformed text comes back as a
            // discarded document, which the next line tests.
            auto document = nlohmann::json::parse(value.StringValue(), nullptr, false);
            if (!document.is_discarded()) return ConfigValue(ConfigJson{std::move(document)});
            reason = "is not JSON";
            return std::nullopt;
        }
    }
    // Each case above returns, so this is reached only when the kind is none of the listed
    // enumerators. A new kind needs its own case, or its keys all end here.
    reason = "has an unknown kind";
    return std::nullopt;
}

}  // namespace

nlohmann::ordered_json GetConfigValues(const LumoFrameworkSettings& settings) {
    // The ordered type keeps the keys in table order; a plain nlohmann::json object would sort
    // them by name.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& key : RemoteConfigKeys())
        values[key.Id()] = std::visit(JsonOf{}, key.Get(settings));
    return values;
}

std::vector<ConfigDetails> GetDefaultConfigDetails(const LumoFrameworkSettings& settings) {
    std::vector<ConfigDetails> details;
    for (const auto& key : RemoteConfigKeys())
        details.push_back({key.Id(), std::visit(TextOf{}, key.Get(settings))});
    return details;
}

void SetConfigValues(LumoFrameworkSettings& settings) {
    sdk::RemoteConfig& remote = sdk::RemoteConfig::Get();
    for (const auto& key : RemoteConfigKeys()) {
        const sdk::RemoteConfigValue value = remote.GetValue(key.Id());
        // This reason stands when the SDK reports no source for the key; a failed Read replaces it
        // with its own, giving a warning such as: Remote value for "X" is not a flag.
        std::string reason = "has no value";
        std::optional<ConfigValue> typed;
        if (value.Source() != sdk::ValueSource::None) typed = Read(key, value, reason);
        if (!typed) {
            engine::Log::Warning(
                fmt::format("Remote value for \"{}\" {} (\"{}\"); {} keeps its value", key.Id(),
                            reason, value.StringValue(), key.fieldName));
            continue;
        }
        // Only a JSON field that was set goes on to the log line below; other kinds, and keys
        // whose Set returns false, move to the next key.
        if (!key.Set(settings, *typed) || key.kind != ConfigValueKind::Json) continue;
        engine::Log::Info(fmt::format("Reach level events: {}",
                                      settings.AttributionKeys.ReachLevelEvents.size()));
    }
}

bool SaveFrameworkSettings(const LumoFrameworkSettings& settings) {
    engine::Log::Info("WRITE STARTED");
    engine::Log::Info("WRITE JSON: " + WriteFrameworkSettings(settings).dump());
    // The result is held back so that the closing log line is written after a failed save as well.
    const bool saved = LumoFrameworkSettingsExtension::SaveFrameworkSettings(settings);
    engine::Log::Info("WRITE FINISHED");
    return saved;
}

bool LoadFrameworkSettings(LumoFrameworkSettings& settings) {
    engine::Log::Info("READ STARTED");
    if (!LumoFrameworkSettingsExtension::LoadFrameworkSettings(settings)) return false;
    // The record is serialised again after loading, so the log shows what the settings now hold
    // and not the stored text. A failed load has already returned, leaving only the start line in
    // the log.
    engine::Log::Info("READ JSON : " + WriteFrameworkSettings(settings).dump());
    engine::Log::Info("READ FINISHED");
    return true;
}

}  // namespace Lumoworks::Framework::Config::LumoFrameworkSettingsRemoteConfigExtension
