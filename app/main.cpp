// The game: starts the game scene and runs the frame loop until asked to quit.

#include <cstdio>
#include <string>

#include "app/level_report.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/runtime_initialize.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tools/game_bot.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }

    using namespace engine;
    if (options->dataDir) Application::SetPersistentDataPath(*options->dataDir);
    if (options->seed) Random::InitState(*options->seed);
    Resources::AddSearchPath(LUMO_ASSETS_DIR);
    content::RegisterContent();
    Application::InstallQuitSignalHandlers();

    Lumoworks::RuntimeInitialize::BeforeSplashScreen();
    Lumoworks::RuntimeInitialize::BeforeSceneLoad();
    if (!SceneManager::LoadScene(content::kMainScenePath, LoadSceneMode::Single)) return 1;

    app::LevelReport report;
    // No window yet: the bot stands in for the player.
    tools::GameBot bot;
    while (!Application::quitRequested()) {
        report.Follow();
        bot.Update();
        World::Step();
        if (options->frames && Time::frameCount() >= *options->frames) Application::Quit();
        if (options->levels && report.completed() >= *options->levels) Application::Quit();
    }
    World::Shutdown();
    std::printf("Quit after %d frames (%.2f s simulated)\n", Time::frameCount(), Time::time());
    std::printf("%s\n", report.Summary().c_str());
    World::Reset();
    return 0;
}
