#pragma once
// One headless frame of a level of the game while the bot plays it, started from the bootstrap
// scene as the executable starts it, on the virtual clock with a fixed seed. Each iteration times
// one World::Step() and counts the heap allocations made inside it. Inside the frames, the
// dynamics world's own steps are timed too (from its pre-tick to its tick callback):
// "frame_per_bullet" is a frame's time over that work. The character controllers' sweep tests
// and the trigger world's broadphase are Bullet's work too but fall outside the timer;
// callgrind's cost per library counts them.
//
// Included by one source file of a benchmark executable: it replaces the global allocation
// functions to count.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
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

namespace gameframe {

using Clock = std::chrono::steady_clock;
using engine::Phase;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;

// Ten seconds of the round by default.
constexpr int kFrames = 600;

inline bool Playing() {
    return Lumo::HasService<GameService>() &&
           Lumo::GetService<GameService>()->CurrentGameState() == GameState::Playing;
}

// Time spent in the fixed-step phase (physics and its contact hooks). Fixed-step handlers run in
// the order they were added: the stopwatch starts from a handler added before the physics world
// hooks in and stops in one added after.
struct PhysicsStopwatch {
    Clock::time_point started;
    Clock::duration total{};
    int steps = 0;
};
inline PhysicsStopwatch physics;

// Time inside the dynamics world's steps.
struct BulletStopwatch {
    Clock::time_point started;
    Clock::duration total{};
};
inline BulletStopwatch bullet;

class Game {
  public:
    // The level of the set at that (saved) level number, with that id.
    Game(int levelNumber, const char* levelId) : levelNumber_(levelNumber), levelId_(levelId) {}

    // Starts the game on the level and lets the bot play two seconds into the round.
    bool Start() {
        // A fresh world, so that each repetition plays the same level from the same start.
        World::Reset();
        engine::PlayerPrefs::Unload();
        engine::Resources::ClearRegistered();
        engine::Resources::ClearSearchPaths();
        engine::Templates::Clear();
        World::AddPhaseHandler(Phase::FixedStep, [] { physics.started = Clock::now(); });
        std::filesystem::remove_all(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        const nlohmann::json save = {
            {"Lumo.LevelService.CurrentLevelNumber", {{"$type", "int"}, {"value", levelNumber_}}}};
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
        return InRound();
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
    // The round of its level is still being played.
    bool InRound() const { return Playing() && OnLevel(); }

  private:
    bool OnLevel() const {
        if (!Lumo::HasService<LevelService>()) return false;
        auto level = Lumo::GetService<LevelService>()->CurrentLevel();
        return level && level->ID() == levelId_;
    }

    int levelNumber_;
    std::string levelId_;
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("lumo-game-frame-bench-" + std::to_string(::getpid()));
    tools::GameBot bot_;
};

inline void TimeBullet(btDiscreteDynamicsWorld& dynamics) {
    dynamics.setInternalTickCallback(
        [](btDynamicsWorld*, btScalar) { bullet.started = Clock::now(); }, nullptr, true);
    dynamics.setInternalTickCallback(
        [](btDynamicsWorld*, btScalar) { bullet.total += Clock::now() - bullet.started; });
}

// Timed frames of the level's round (as many as the state's iterations, which the round must
// outlast), with their counters; then the level's own ones.
inline void TimeFrames(benchmark::State& state, int levelNumber, const char* levelId,
                       const std::function<void(benchmark::State&)>& levelCounters = {}) {
    Game game(levelNumber, levelId);
    if (!game.Start()) {
        state.SkipWithError("The game did not reach the round of the level");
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
    if (!game.InRound()) state.SkipWithError("The round ended while timing");
    if (levelCounters) levelCounters(state);
    std::filesystem::remove_all(game.dataDir());
    const auto timed = static_cast<double>(state.iterations());
    auto perFrameUs = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / timed;
    };
    state.counters["frame_us"] = perFrameUs(frames);
    state.counters["physics_us"] = perFrameUs(physics.total);
    state.counters["bullet_us"] = perFrameUs(bullet.total);
    state.counters["steps_per_frame"] = static_cast<double>(physics.steps) / timed;
    state.counters["physics_share"] =
        std::chrono::duration<double>(physics.total) / std::chrono::duration<double>(frames);
    state.counters["frame_per_bullet"] =
        std::chrono::duration<double>(frames) / std::chrono::duration<double>(bullet.total);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / timed;
}

}  // namespace gameframe
