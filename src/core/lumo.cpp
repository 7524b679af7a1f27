#include "core/lumo.h"

#include "engine/core/world_context.h"

namespace Lumoworks {

namespace {

// A fresh world is a fresh run: the settings are read again.
struct SettingsState {
    std::shared_ptr<LumoSettings> settings;
};

}  // namespace

std::shared_ptr<LumoSettings> Lumo::Settings() {
    auto& settings = engine::WorldContext::Get<SettingsState>().settings;
    if (!settings) settings = LumoSettings::Load("LumoSettings");
    return settings;
}

}  // namespace Lumoworks
