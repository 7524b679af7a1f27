// The framework settings' ".pso" store, loaded over the settings asset and saved back.

#include "framework/lumo_framework_settings_store.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Lumoworks::Framework::LumoFrameworkSettingsExtension;
    fuzz::FreshWorld world;
    auto settings = LumoFrameworkSettings::Load();
    if (!settings) __builtin_trap();
    world.WriteData(settings->name + ".pso", data, size);
    if (LoadFrameworkSettings(*settings)) SaveFrameworkSettings(*settings);
    return 0;
}
