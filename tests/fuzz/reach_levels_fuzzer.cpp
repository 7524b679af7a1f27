// The reach-level list, as the JSON text of its remote value, written into the settings record.

#include "framework/remote_config_keys.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Lumoworks::Framework;
    fuzz::FreshWorld world;
    const RemoteConfigKey* key = FindRemoteConfigKey("ReachLevelEvents");
    if (!key) __builtin_trap();
    auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    LumoFrameworkSettings settings;
    if (key->Set(settings, ConfigJson{document})) key->Get(settings);
    return 0;
}
