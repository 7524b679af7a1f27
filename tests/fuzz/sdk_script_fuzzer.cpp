// The --sdk-config script: loaded as the game loads it, then each of its values read as each
// kind the stand-ins read.

#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/fuzz_world.h"
#include "sdk/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using sdk::Script;
    fuzz::FreshWorld world;
    if (!Script::Load(world.WriteData("sdk.json", data, size))) return 0;
    Script::Seed();
    const nlohmann::json script = nlohmann::json::parse(data, data + size);
    for (const auto& [sdk, section] : script.items()) {
        if (!section.is_object()) continue;
        for (const auto& [key, value] : section.items()) {
            Script::Value(sdk, key, false);
            Script::Value(sdk, key, 0);
            Script::Value(sdk, key, 0.0f);
            Script::Value(sdk, key, 0.0);
            Script::Value<std::string>(sdk, key, "");
            Script::Value(sdk, key, nlohmann::json::object());
        }
    }
    return 0;
}
