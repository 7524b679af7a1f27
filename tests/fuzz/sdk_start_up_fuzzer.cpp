// The --sdk-config script as the stand-ins take it: the game starts from the bootstrap scene,
// whose start-up chain calls every SDK stand-in, each reading its section.

#include "app/mini_games.h"
#include "content/scenes.h"
#include "core/runtime_initialize.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_world.h"
#include "sdk/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshWorld world;
    app::RegisterGame();
    if (!sdk::Script::Load(world.WriteData("sdk.json", data, size))) return 0;
    Lumoworks::RuntimeInitialize::BeforeSplashScreen();
    Lumoworks::RuntimeInitialize::BeforeSceneLoad();
    engine::SceneManager::LoadScene(content::kBootstrapScenePath, engine::LoadSceneMode::Single);
    // The start-up chain: remote configuration, app tracking, the ad SDK and consent, then
    // the main and game scenes.
    engine::World::RunFrames(600);
    return 0;
}
