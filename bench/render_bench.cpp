// Drawing the busiest authored scene offscreen: the last red-light-green-light level (twelve
// computer runners, the doll, four turrets) while the bot runs, with its canvases over it. Each
// iteration draws one frame and waits for the drawing to finish; the world stands still. The frame
// is drawn at the default quality level, and once more at the lowest and at the highest.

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
#include "engine/render/quality_settings.h"
#include "flow/game_service.h"
#include "render_gl/display.h"
#include "tools/game_bot.h"

namespace {

using engine::QualitySettings;
using engine::World;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

// The last red-light-green-light level, as the saved level number.
constexpr int kLastLevel = 15;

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

// An offscreen display of the size with the game in the round; null (the state told) when not.
std::unique_ptr<render_gl::Display> OpenOnTheRound(benchmark::State& state, int width, int height) {
    auto display = render_gl::Display::OpenOffscreen(width, height);
    if (!display) {
        state.SkipWithError("No display can be opened (run under xvfb-run)");
        return nullptr;
    }
    if (!StartGame()) {
        state.SkipWithError("The game did not reach the round");
        return nullptr;
    }
    // One frame at this size, so that the canvases fit the screen.
    World::Step();
    return display;
}

void DrawFrames(benchmark::State& state, render_gl::Display& display) {
    for (auto _ : state) {
        display.Render();
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawRedLightGreenLightFrame(benchmark::State& state) {
    auto display =
        OpenOnTheRound(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (display) DrawFrames(state, *display);
}
BENCHMARK(BM_DrawRedLightGreenLightFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

// The same frame at the content's lowest (0) and highest (-1) quality level.
void BM_DrawFrameAtQualityLevel(benchmark::State& state) {
    auto display =
        OpenOnTheRound(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!display) return;
    const int previous = QualitySettings::GetQualityLevel();
    const int level =
        state.range(2) < 0 ? QualitySettings::count() - 1 : static_cast<int>(state.range(2));
    QualitySettings::SetQualityLevel(level);
    state.SetLabel(QualitySettings::current().name);
    DrawFrames(state, *display);
    QualitySettings::SetQualityLevel(previous);
}
BENCHMARK(BM_DrawFrameAtQualityLevel)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, -1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
