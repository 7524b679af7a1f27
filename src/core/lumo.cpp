#include "core/lumo.h"

namespace Lumoworks {

namespace {

struct RegistryState {
    std::shared_ptr<LumoSettings> settings;
    bool resetHooked = false;
};

RegistryState& R() {
    static RegistryState state;
    if (!state.resetHooked) {
        state.resetHooked = true;
        // A fresh world is a fresh run: the cached settings are read again.
        engine::World::resetting().Subscribe([] { R().settings.reset(); });
    }
    return state;
}

}  // namespace

std::unordered_map<std::type_index, Lumo::Entry>& Lumo::Services() {
    static std::unordered_map<std::type_index, Entry> services;
    return services;
}

std::shared_ptr<LumoSettings> Lumo::Settings() {
    auto& state = R();
    if (!state.settings) state.settings = LumoSettings::Load("LumoSettings");
    return state.settings;
}

}  // namespace Lumoworks
