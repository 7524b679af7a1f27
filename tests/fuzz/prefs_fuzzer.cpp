// The preference store: read on first use, each kind asked for, then saved back.

#include "engine/io/prefs.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::PlayerPrefs;
    fuzz::FreshWorld world;
    world.WriteData("prefs.json", data, size);
    for (const char* key : {"a", "b", "c"}) {
        PlayerPrefs::HasKey(key);
        PlayerPrefs::GetInt(key);
        PlayerPrefs::GetFloat(key);
        PlayerPrefs::GetString(key);
    }
    PlayerPrefs::Save();
    return 0;
}
