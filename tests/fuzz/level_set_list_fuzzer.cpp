// The level-set list: the JSON list of level ids that the active game setup names (a remote
// value), turned into the set of levels to play from the game's level pool, and read leniently.

#include <string>

#include "app/mini_games.h"
#include "flow/dynamic_level_setup.h"
#include "fuzz/fuzz_world.h"

namespace Lumoworks::LevelSystem {

struct DynamicLevelSetupTestAccess {
    static void ReadLeniently(std::string_view json) {
        DynamicLevelSetup::ReadLevelIdsLeniently(json);
    }
};

}  // namespace Lumoworks::LevelSystem

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshWorld world;
    app::RegisterGame();
    auto setup = Lumoworks::LevelSystem::DynamicLevelSetup::Load("GameLevelSetup");
    if (!setup) __builtin_trap();
    setup->SetLevelSetupJson(std::string(reinterpret_cast<const char*>(data), size));
    setup->LevelSet();
    Lumoworks::LevelSystem::DynamicLevelSetupTestAccess::ReadLeniently(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
