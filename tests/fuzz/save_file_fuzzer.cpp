// The save file: read at start, then written back from what was read.

#include "core/save_service.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Lumoworks::SaveSystem::SaveService;
    fuzz::FreshWorld world;
    world.WriteData("Save.dat", data, size);
    SaveService::Read();
    SaveService::Get<int32_t>("Lumo.LevelService.CurrentLevelNumber", 0);
    SaveService::Write();
    return 0;
}
