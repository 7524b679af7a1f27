// Drawing the busiest authored scene offscreen: the last red-light-green-light level (twelve
// computer runners, the doll, four turrets) while the bot runs, with its canvases over it. Each
// iteration draws one frame and waits for the drawing to finish; the world stands still.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/mini_games.h"
#include "content/scenes.h"
#include "core/lumo.h"
#include "core/runtime_initialize.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "flow/game_service.h"
#include "render_gl/display.h"
#include "tools/game_bot.h"

namespace {

using engine::World;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

// The last of the six levels, as the saved level number.
constexpr int kLastLevel = 5;

bool Playing() {
    return Lumoworks::Lumo::HasService<GameService>() &&
           Lumoworks::Lumo::GetService<GameService>()->CurrentGameState() == GameState::Playing;
}

// Starts the game on the last level, once, and lets the bot play into the round.
bool StartGame() {
    static bool started = [] {
        auto folder = std::filesystem::temp_directory_path() /
                      ("lumo-render-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        const nlohmann::json save = {
            {"Lumo.LevelService.CurrentLevelNumber", {{"$type", "int"}, {"value", kLastLevel}}}};
        engine::files::WriteAtomic((folder / "Save.dat").string(), save.dump());
        engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
        app::RegisterGame();
        Lumoworks::RuntimeInitialize::BeforeSplashScreen();
        Lumoworks::RuntimeInitialize::BeforeSceneLoad();
        if (!engine::SceneManager::LoadScene(content::kMainScenePath,
                                             engine::LoadSceneMode::Single))
            return false;
        static tools::GameBot bot;
        for (int frame = 0; frame < 3600 && !Playing(); ++frame) {
            bot.Update();
            World::Step();
        }
        // Two seconds into the round: everyone running, the bar filling.
        for (int frame = 0; frame < 120; ++frame) {
            bot.Update();
            World::Step();
        }
        return Playing();
    }();
    return started;
}

void BM_DrawRedLightGreenLightFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto display = render_gl::Display::OpenOffscreen(width, height);
    if (!display) {
        state.SkipWithError("No display can be opened (run under xvfb-run)");
        return;
    }
    if (!StartGame()) {
        state.SkipWithError("The game did not reach the round");
        return;
    }
    // One frame at this size, so that the canvases fit the screen.
    World::Step();
    for (auto _ : state) {
        display->Render();
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawRedLightGreenLightFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

}  // namespace
