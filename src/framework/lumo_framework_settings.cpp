/*
 * Loads the settings record from its JSON resource and replaces its reach-level events when a
 * remote document supplies new ones.
 */
#include "framework/lumo_framework_settings.h"

#include "framework/lumo_framework_settings_store.h"

namespace {
constexpr const char* TAG = "LumoFrameworkSettings";
}  // namespace

std::shared_ptr<LumoFrameworkSettings> LumoFrameworkSettings::Load() {
    using namespace Lumoworks::Framework;
    auto document = engine::Resources::LoadJson(TAG);
    if (!document) {
        LumoLog::LogE(TAG, "The resource LumoFrameworkSettings could not be found.");
        return nullptr;
    }
    auto settings = std::make_shared<LumoFrameworkSettings>();
    // The resource is read with its secret fields, which the saved store file leaves out.
    if (!ReadFrameworkSettings(*document, *settings, SecretFields::Read)) {
        LumoLog::LogE(TAG, "The resource LumoFrameworkSettings is not a JSON object.");
        return nullptr;
    }
    // Set by hand because the document's fields do not include the name, which the store path
    // needs.
    settings->name = TAG;
    return settings;
}

void LumoFrameworkSettings::SetReachLevelEvents(
    const Lumoworks::Framework::ReachLevelEventsData& data) {
    Lumoworks::Framework::LumoLog::Log(TAG, "SetReachLevel");
    // The whole list is replaced, so an empty document empties it; AppToken and ReachDayEvents
    // stay.
    AttributionKeys.ReachLevelEvents = data.GetReachLevelData();
}
