// An asset of the game's content: the input stands in for the asset LUMO_FUZZ_ASSET and is read
// by that asset's loader, with every other asset of the game (the ones it names) as they are.

#include <functional>
#include <map>
#include <string>

#include "app/mini_games.h"
#include "core/currency_scriptable.h"
#include "core/lumo_settings.h"
#include "engine/render/quality_settings.h"
#include "flow/dynamic_level_setup.h"
#include "flow/level.h"
#include "flow/level_set.h"
#include "flow/outfit_color_data.h"
#include "framework/lumo_framework_settings.h"
#include "fuzz/fuzz_world.h"
#include "minigames/bump/character_settings.h"
#include "minigames/red_light_green_light/ai_character_settings.h"
#include "minigames/red_light_green_light/radar_activation_time_setting.h"

namespace {

using Loader = std::function<void(const std::string& name)>;

// Maps an asset name, without its extension, to the call that reads it. The map is built on first
// use and kept, so the returned reference stays valid between inputs. The loaders for
// LumoFrameworkSettings and QualitySettings ignore the name because their calls take none.
const std::map<std::string, Loader>& Loaders() {
    using namespace Lumoworks;
    static const std::map<std::string, Loader> loaders = {
        {"LumoFrameworkSettings", [](const std::string&) { LumoFrameworkSettings::Load(); }},
        {"LumoSettings", [](const std::string& name) { LumoSettings::Load(name); }},
        {"Money", [](const std::string& name) { CurrencySystem::CurrencyScriptable::Load(name); }},
        {"FallbackLevels", [](const std::string& name) { LevelSystem::LevelSet::Load(name); }},
        {"GameLevelSetup",
         [](const std::string& name) {
             // Loading may give nothing for a malformed input, so the result is tested first.
             // Asking for the level set takes the input one step past loading.
             if (auto setup = LevelSystem::DynamicLevelSetup::Load(name)) setup->LevelSet();
         }},
        {"bump/Bump01", [](const std::string& name) { LevelSystem::BaseLevel::Load(name); }},
        {"bump/SteadyRider",
         [](const std::string& name) { MiniGames::Bump::CharacterSettings::Load(name); }},
        {"red_light_green_light/RedLightGreenLight01",
         [](const std::string& name) { LevelSystem::BaseLevel::Load(name); }},
        {"red_light_green_light/NormalRunner",
         [](const std::string& name) { AICharacterSettings::Load(name); }},
        {"red_light_green_light/RedLightGreenLightOutfits",
         [](const std::string& name) { MiniGames::OutfitColorData::Load(name); }},
        {"red_light_green_light/RedLightGreenLightTiming",
         [](const std::string& name) {
             MiniGames::RedLightGreenLight::RadarActivationTimeSetting::Load(name);
         }},
        {"survival_arena/Arena01",
         [](const std::string& name) { LevelSystem::BaseLevel::Load(name); }},
        {"QualitySettings", [](const std::string&) { engine::QualitySettings::current(); }},
    };
    return loaders;
}

}  // namespace

// Runs once before the first input. A build set up for an asset that has no loader stops here at
// once, and the at() call for each input can then rely on the entry being there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!Loaders().contains(LUMO_FUZZ_ASSET)) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshWorld world;
    // Comes after the world is constructed, since that constructor resets the engine's shared
    // state.
    app::RegisterGame();
    // The input must be on disk before the loader runs. It lands in the folder that is searched
    // ahead of the shipped assets, so it takes the place of the shipped file with the same name.
    world.WriteAsset(LUMO_FUZZ_ASSET, data, size);
    Loaders().at(LUMO_FUZZ_ASSET)(LUMO_FUZZ_ASSET);
    return 0;
}
