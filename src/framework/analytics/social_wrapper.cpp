/*
 * Starts the social SDK and passes app events to it with their parameters as one JSON object. Init
 * activates the app at once if the SDK is ready, and otherwise from the SDK's own callback. Events
 * logged before that are not queued for later.
 */
#include "framework/analytics/social_wrapper.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "sdk/social.h"

namespace Lumoworks::Framework::Analytics {

namespace {

// The social SDK takes the values themselves; a status as its enumeration value.
struct JsonOf {
    // Chosen over the template as the exact match, so a status is sent as its number; other values
    // keep their own JSON type.
    nlohmann::json operator()(ProgressionStatus v) const { return static_cast<int>(v); }
    template <class Value>
    nlohmann::json operator()(const Value& v) const {
        return v;
    }
};

nlohmann::json ToJson(const EventParameters& parameters) {
    // Set up as an object so that an empty parameter list gives {} and not null.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : parameters)
        values[key] = std::visit(JsonOf{}, value);
    return values;
}

}  // namespace

void SocialWrapper::Init() {
    sdk::Social& social = sdk::Social::Get();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            // The callback carries no result, so the SDK is asked again whether initialisation
            // worked.
            sdk::Social& initialised = sdk::Social::Get();
            if (initialised.IsInitialized())
                initialised.ActivateApp();
            else
                engine::Log::Error("Failed to Initialize the Social SDK");
        },
        [](bool) {});
}

void SocialWrapper::LogAppEvent(const std::string& key, const EventParameters& parameters) {
    LogAppEvent(key, std::nullopt, parameters);
}

void SocialWrapper::LogAppEvent(const std::string& key, std::optional<float> valueToSum,
                                const EventParameters& parameters) {
    sdk::Social& social = sdk::Social::Get();
    if (!social.IsInitialized()) return;
    social.LogAppEvent(key, valueToSum, ToJson(parameters));
}

}  // namespace Lumoworks::Framework::Analytics
