// Remote values written into the settings record: the input is the values file that the remote
// configuration fetches and activates, then each keyed field reads its value.

#include "engine/core/world.h"
#include "framework/analytics/lumo_framework_settings_remote_config_extension.h"
#include "fuzz/fuzz_world.h"
#include "sdk/remote_config.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"

namespace {

// Until the SDK's answer is in, on its background thread and then the main thread.
void Answer() {
    for (int frame = 0; frame < 2; ++frame) {
        engine::World::Step();
        sdk::Scheduler::DrainBackground();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Lumoworks::Framework::Config;
    fuzz::FreshWorld world;
    auto settings = LumoFrameworkSettings::Load();
    if (!settings) __builtin_trap();
    sdk::Script::Set({{"remoteConfig", {{"fetchDelay", 0}}}});
    sdk::RemoteConfig::SetValuesFile(world.WriteData("remote.json", data, size));
    sdk::RemoteConfig& remote = sdk::RemoteConfig::Get();
    remote.SetDefaults(LumoFrameworkSettingsRemoteConfigExtension::GetConfigValues(*settings));
    remote.Fetch(0, nullptr);
    Answer();
    remote.Activate(nullptr);
    Answer();
    LumoFrameworkSettingsRemoteConfigExtension::SetConfigValues(*settings);
    return 0;
}
