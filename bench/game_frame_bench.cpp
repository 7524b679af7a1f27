// One headless frame of the busiest level: the last red-light-green-light level (twelve computer
// runners and the player) while the bot runs, started from the bootstrap scene as the executable
// starts it, on the virtual clock with a fixed seed. Each iteration times one World::Step() and
// counts the heap allocations made inside it. Inside the frames, the dynamics world's own steps
// are timed too (from its pre-tick to its tick callback): "frame_per_bullet" is a frame's time
// over that work. The character controllers' sweep tests and the trigger world's broadphase are
// Bullet's work too but fall outside the timer; callgrind's cost per library counts them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "app/mini_games.h"
#include "content/scenes.h"
#include "core/lumo.h"
#include "core/runtime_initialize.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "flow/game_service.h"
#include "flow/level.h"
#include "flow/level_service.h"
#include "physics/physics_world.h"
#include "tools/game_bot.h"

// Allocations while counting is on (the timed World::Step()s).
std::atomic<bool> countAllocations{false};
std::atomic<long> allocations{0};

void* operator new(std::size_t size) {
    if (countAllocations.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;
using engine::Phase;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;

// The last red-light-green-light level, as the saved level number.
constexpr int kLastLevel = 10;
constexpr const char* kLastLevelId = "rlgl_06";
// Ten seconds of the round: the bot is still running when they end.
constexpr int kFrames = 600;

bool Playing() {
    return Lumo::HasService<GameService>() &&
           Lumo::GetService<GameService>()->CurrentGameState() == GameState::Playing;
}

bool OnLastLevel() {
    if (!Lumo::HasService<LevelService>()) return false;
    auto level = Lumo::GetService<LevelService>()->CurrentLevel();
    return level && level->ID() == kLastLevelId;
}

// Time spent in the fixed-step phase (physics and its contact hooks). Fixed-step handlers run in
// the order they were added: the stopwatch starts from a handler added before the physics world
// hooks in and stops in one added after.
struct PhysicsStopwatch {
    Clock::time_point started;
    Clock::duration total{};
    int steps = 0;
};
PhysicsStopwatch physics;

class Game {
  public:
    // Starts the game on the last level and lets the bot play two seconds into the round.
    bool Start() {
        World::AddPhaseHandler(Phase::FixedStep, [] { physics.started = Clock::now(); });
        std::filesystem::remove_all(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        const nlohmann::json save = {
            {"Lumo.LevelService.CurrentLevelNumber", {{"$type", "int"}, {"value", kLastLevel}}}};
        engine::files::WriteAtomic((folder_ / "Save.dat").string(), save.dump());
        engine::Random::InitState(7);
        engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
        app::RegisterGame();
        Lumoworks::RuntimeInitialize::BeforeSplashScreen();
        Lumoworks::RuntimeInitialize::BeforeSceneLoad();
        if (!engine::SceneManager::LoadScene(content::kBootstrapScenePath,
                                             engine::LoadSceneMode::Single))
            return false;
        for (int frame = 0; frame < 6000 && !Playing(); ++frame)
            Frame();
        for (int frame = 0; frame < 120; ++frame)
            Frame();
        World::AddPhaseHandler(Phase::FixedStep, [] {
            physics.total += Clock::now() - physics.started;
            ++physics.steps;
        });
        return Playing() && OnLastLevel();
    }
    void Frame() {
        bot_.Update();
        World::Step();
    }
    // The bot's turn is not timed.
    Clock::duration TimedFrame() {
        bot_.Update();
        auto start = Clock::now();
        countAllocations = true;
        World::Step();
        countAllocations = false;
        return Clock::now() - start;
    }

    const std::filesystem::path& dataDir() const { return folder_; }

  private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("lumo-game-frame-bench-" + std::to_string(::getpid()));
    tools::GameBot bot_;
};

// Time inside the dynamics world's steps.
struct BulletStopwatch {
    Clock::time_point started;
    Clock::duration total{};
};
BulletStopwatch bullet;

void TimeBullet(btDiscreteDynamicsWorld& dynamics) {
    dynamics.setInternalTickCallback(
        [](btDynamicsWorld*, btScalar) { bullet.started = Clock::now(); }, nullptr, true);
    dynamics.setInternalTickCallback(
        [](btDynamicsWorld*, btScalar) { bullet.total += Clock::now() - bullet.started; });
}

void BM_GameFrame(benchmark::State& state) {
    Game game;
    if (!game.Start()) {
        state.SkipWithError("The game did not reach the round of the last level");
        return;
    }
    Clock::duration frames{};
    physics.total = {};
    physics.steps = 0;
    TimeBullet(engine::detail::PhysicsWorld::Get().dynamics());
    bullet.total = {};
    allocations = 0;
    for (auto _ : state) {
        auto frame = game.TimedFrame();
        frames += frame;
        state.SetIterationTime(std::chrono::duration<double>(frame).count());
    }
    if (!Playing()) state.SkipWithError("The round ended while timing");
    std::filesystem::remove_all(game.dataDir());
    auto perFrameUs = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / kFrames;
    };
    state.counters["frame_us"] = perFrameUs(frames);
    state.counters["physics_us"] = perFrameUs(physics.total);
    state.counters["bullet_us"] = perFrameUs(bullet.total);
    state.counters["steps_per_frame"] = static_cast<double>(physics.steps) / kFrames;
    state.counters["physics_share"] =
        std::chrono::duration<double>(physics.total) / std::chrono::duration<double>(frames);
    state.counters["frame_per_bullet"] =
        std::chrono::duration<double>(frames) / std::chrono::duration<double>(bullet.total);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
