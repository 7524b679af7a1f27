// lumo_soak LEVELS: the game as the headless executable plays it, for that many levels, checking
// that each level completes exactly once (won, failed, skipped, or failed and then skipped), that
// every mini-game of the level set is played once there are levels enough, and that each time
// the game scene has loaded again the world holds what it held after the first level. Exit code
// 0 when all held, 1 with the faults on stderr.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/mini_games.h"
#include "content/scenes.h"
#include "core/lumo.h"
#include "core/runtime_initialize.h"
#include "e2e/live_counts.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "flow/game_service.h"
#include "flow/level.h"
#include "flow/level_service.h"
#include "tools/game_bot.h"

namespace {

using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::LevelSystem::LevelService;

// Levels take from 15 s (a quick win) to two minutes (the last arena level) of simulated time; a
// run that averages more than a minute a level has a stuck one.
constexpr int kFramesPerLevel = 3600;

std::string KindOf(const std::shared_ptr<Lumoworks::LevelSystem::ILevel>& level) {
    auto* base = dynamic_cast<const BaseLevel*>(level.get());
    return base ? base->Kind() : "";
}

// One level: a load of the game scene, its game service and the outcomes it raised.
struct Level {
    engine::Ref<GameService> service;
    engine::EventToken token = 0;
    std::vector<GameState> outcomes;
    std::string kind;
};

class Soak {
  public:
    explicit Soak(int levels) : levels_(levels) {
        loadToken_ = engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene* scene, engine::LoadSceneMode) {
                if (scene->path() == content::kGameScenePath) gameSceneLoaded_ = true;
            });
    }
    ~Soak() { engine::SceneManager::sceneLoaded().Unsubscribe(loadToken_); }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // Plays until the game scene has loaded after the last level.
    void Run() {
        const int frames = (levels_ + 1) * kFramesPerLevel;
        for (int frame = 0; frame < frames && !done_; ++frame) {
            bot_.Update();
            engine::World::Step();
            if (gameSceneLoaded_) {
                gameSceneLoaded_ = false;
                OnGameScene();
            }
            Follow();
        }
        if (!done_) Fault("stuck after " + std::to_string(completed_) + " levels");
    }

    int Report() {
        std::printf("Soak: %d levels played, mini-games %s\n", completed_, Joined(played_).c_str());
        for (const std::string& fault : faults_)
            std::fprintf(stderr, "%s\n", fault.c_str());
        return faults_.empty() ? 0 : 1;
    }

  private:
    // Each load of the game scene after the first ends the level before it.
    void OnGameScene() {
        if (started_) EndLevel();
        started_ = true;
        if (completed_ == 1) {
            first_ = testsupport::CountLive();
        } else if (completed_ > 1 && testsupport::CountLive() != first_) {
            std::ostringstream text;
            text << "after level " << completed_ << " the world holds " << testsupport::CountLive()
                 << "; after the first it held " << first_;
            Fault(text.str());
        }
        if (completed_ < levels_) return;
        done_ = true;
        if (levels_ < static_cast<int>(setKinds_.size())) return;
        for (const std::string& kind : setKinds_)
            if (!played_.contains(kind))
                Fault("the mini-game " + kind + " of the level set was not played");
    }

    void EndLevel() {
        const auto& o = level_.outcomes;
        const bool once = o.size() == 1 || (o.size() == 2 && o[0] == GameState::Failed &&
                                            o[1] == GameState::Skipped);
        if (!once) {
            std::string text;
            for (GameState state : o)
                text += std::string(" ") + Lumoworks::GameSystem::ToString(state);
            Fault("level " + std::to_string(completed_ + 1) + " completed as:" +
                  (text.empty() ? " nothing" : text));
        }
        if (!level_.kind.empty()) played_.insert(level_.kind);
        if (level_.service) level_.service->OnGameStateChanged.Unsubscribe(level_.token);
        level_ = Level{};
        ++completed_;
    }

    // Subscribes to the game service of the game scene, once it is there.
    void Follow() {
        if (level_.service || !Lumo::HasService<GameService>()) return;
        GameService* service = Lumo::GetService<GameService>();
        level_.service = service;
        for (const std::string& kind : SetKinds())
            setKinds_.insert(kind);
        level_.token = service->OnGameStateChanged.Subscribe([this](GameState state) {
            if (state == GameState::Won || state == GameState::Failed ||
                state == GameState::Skipped)
                level_.outcomes.push_back(state);
            if (state == GameState::Playing && Lumo::HasService<LevelService>())
                level_.kind = KindOf(Lumo::GetService<LevelService>()->CurrentLevel());
        });
    }

    static std::set<std::string> SetKinds() {
        std::set<std::string> kinds;
        if (!Lumo::HasService<LevelService>()) return kinds;
        if (auto* set = Lumo::GetService<LevelService>()->CurrentLevelSet())
            for (const auto& level : set->Levels())
                if (level) kinds.insert(level->Kind());
        return kinds;
    }

    static std::string Joined(const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text.empty() ? "none" : text;
    }

    void Fault(std::string text) { faults_.push_back(std::move(text)); }

    const int levels_;
    tools::GameBot bot_;
    engine::EventToken loadToken_ = 0;
    bool gameSceneLoaded_ = false;
    bool started_ = false;
    bool done_ = false;
    int completed_ = 0;
    Level level_;
    testsupport::LiveCounts first_;
    std::set<std::string> setKinds_;
    std::set<std::string> played_;
    std::vector<std::string> faults_;
};

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc == 2 ? std::atoi(argv[1]) : 0;
    if (levels <= 0) {
        std::fprintf(stderr, "usage: lumo_soak LEVELS\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("lumo-soak-" + std::to_string(::getpid()));
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Application::SetPersistentDataPath(data.string());
    engine::Random::InitState(7);
    engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
    app::RegisterGame();
    Lumoworks::RuntimeInitialize::BeforeSplashScreen();
    Lumoworks::RuntimeInitialize::BeforeSceneLoad();
    engine::SceneManager::LoadScene(content::kBootstrapScenePath, engine::LoadSceneMode::Single);
    int result;
    {
        Soak soak(levels);
        soak.Run();
        result = soak.Report();
    }
    engine::World::Shutdown();
    engine::World::Reset();
    std::error_code ec;
    fs::remove_all(data, ec);
    return result;
}
