// The game: starts from the bootstrap scene and runs the frame loop until asked to quit. With a
// display it opens a window and the person plays; without one, or with --headless, the bot plays on
// the virtual clock.

#include <cstdio>
#include <memory>
#include <string>

#include "app/data_folder.h"
#include "app/level_report.h"
#include "app/mini_games.h"
#include "app/options.h"
#include "app/stall_watch.h"
#include "audio/audio_device.h"
#include "content/scenes.h"
#include "core/runtime_initialize.h"
#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "render_gl/display.h"
#include "sdk/remote_config.h"
#include "sdk/script.h"
#include "tools/game_bot.h"

namespace {

using engine::Application;
using engine::Time;
using engine::World;

// Quits through the quit notice once the frame or level count is reached.
void QuitWhenDone(const app::Options& options, const app::LevelReport& report) {
    if (options.frames && Time::frameCount() >= *options.frames) Application::Quit();
    if (options.levels && report.completed() >= *options.levels) Application::Quit();
}

// False when the run had to stop because it could not go on (said on stderr).
bool RunHeadless(const app::Options& options, app::LevelReport& report) {
    // No window: the bot stands in for the player.
    tools::GameBot bot;
    app::StallWatch watch;
    while (!Application::quitRequested()) {
        report.Follow();
        if (auto stuck = watch.Check(report)) {
            std::fprintf(stderr, "%s\n", stuck->c_str());
            return false;
        }
        bot.Update();
        World::Step();
        QuitWhenDone(options, report);
    }
    return true;
}

void RunOnScreen(render_gl::Display& display, const app::Options& options,
                 app::LevelReport& report) {
    World::UseWallClock(true);
    // Without a sound card the game goes on silent.
    auto speakers = audio::AudioDevice::Open();
    while (!Application::quitRequested()) {
        display.PollEvents();
        if (Application::quitRequested()) break;
        report.Follow();
        World::Step();
        if (speakers) speakers->Pump();
        QuitWhenDone(options, report);
        display.Present();
    }
    // Frames are drawn offscreen first, so the last one is still there to be read.
    if (options.screenshot) display.SaveScreenshot(*options.screenshot);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    app::RegisterGame();
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(),
                     app::Usage(Application::persistentDataPath()).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Usage(Application::persistentDataPath()).c_str(), stdout);
        return 0;
    }

    Log::SetConsoleLevel(
        options->logLevel.value_or(options->headless ? LogLevel::Warning : LogLevel::Info));
    if (options->dataDir) Application::SetPersistentDataPath(*options->dataDir);
    if (!app::PrepareDataFolder(Application::persistentDataPath(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (options->seed) Random::InitState(*options->seed);
    Resources::AddSearchPath(LUMO_ASSETS_DIR);
    if (options->sdkConfig) sdk::Script::Load(*options->sdkConfig);
    if (options->remoteConfig) sdk::RemoteConfig::SetValuesFile(*options->remoteConfig);
    Application::InstallQuitSignalHandlers();

    // The window opens first, so that the screen has its size from the first frame on.
    std::unique_ptr<render_gl::Display> display;
    if (!options->headless) display = render_gl::Display::Open();
    if (!display && !options->logLevel) Log::SetConsoleLevel(LogLevel::Warning);
    if (!display && options->screenshot)
        Log::Warning("--screenshot needs a window: no screenshot is written");

    Lumoworks::RuntimeInitialize::BeforeSplashScreen();
    Lumoworks::RuntimeInitialize::BeforeSceneLoad();
    // The publisher framework starts in the bootstrap scene and hands over to the game.
    if (!SceneManager::LoadScene(content::kBootstrapScenePath, LoadSceneMode::Single)) return 1;

    app::LevelReport report;
    // A level's result and its reward reach the disk when they happen, not only at quit.
    report.OnProgress.Subscribe([] { Lumoworks::SaveSystem::SaveService::Write(); });
    bool wentOn = true;
    if (display)
        RunOnScreen(*display, *options, report);
    else
        wentOn = RunHeadless(*options, report);
    const int signal = Application::quitSignal();
    World::Shutdown();
    if (display)
        std::printf("Quit after %d frames (%.2f s)\n", Time::frameCount(), Time::time());
    else
        std::printf("Quit after %d frames (%.2f s simulated)\n", Time::frameCount(), Time::time());
    std::printf("%s\n", report.Summary().c_str());
    World::Reset();
    // As shells expect of a process ended by a signal.
    if (signal) return 128 + signal;
    return wentOn ? 0 : 1;
}
