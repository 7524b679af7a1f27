// The whole game as a process, headless with the bot: simulated seconds per wall second over
// six levels, and the peak resident memory after 1, 10 and 100 levels (each a run of its own,
// in a fresh data folder).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    double wallSeconds = 0;
    double simulatedSeconds = 0;
    long peakMemoryKb = 0;
};

// Runs the game binary once and fills a Run from three sources: the clock around the child
// process, the peak memory reported for that process, and the summary line in its captured output.
Run PlayLevels(int levels) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("lumo-run-bench-" + std::to_string(::getpid()));
    // The folder name depends only on this process's id, so successive calls share it; clearing it
    // first keeps one run's save from moving the next run's starting level.
    fs::remove_all(dataDir);
    const std::string output = dataDir.string() + ".out";
    std::vector<std::string> args = {LUMO_GAME_BINARY,       "--headless",    "--levels",
                                     std::to_string(levels), "--seed",        "7",
                                     "--data-dir",           dataDir.string()};
    const auto start = std::chrono::steady_clock::now();
    const testsupport::ProcessRun game =
        testsupport::WaitForProcess(testsupport::StartProcess(std::move(args), output), output);
    Run run;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMemoryKb = game.peakMemoryKb;
    // "Quit after N frames (S s simulated)"
    std::istringstream lines(game.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Quit after ", 0) == 0) {
            size_t open = line.find('(');
            // std::stod stops at the first character that is not part of a number, so "(12.5 s
            // simulated)" gives 12.5. Without such a line the value stays 0, which counts as a
            // failure below.
            if (open != std::string::npos) run.simulatedSeconds = std::stod(line.substr(open + 1));
        }
    fs::remove_all(dataDir);
    if (game.exitCode != 0 || run.simulatedSeconds <= 0)
        std::fprintf(stderr, "the game run of %d levels failed\n", levels);
    return run;
}

void Report(benchmark::State& state, const Run& run, int levels) {
    // The benchmarks use manual time, so only the child's wall time counts, not the folder
    // clean-up or the parsing.
    state.SetIterationTime(run.wallSeconds);
    // For example, 300 simulated seconds played in 20 wall seconds give 15.
    state.counters["sim_per_wall"] = run.simulatedSeconds / run.wallSeconds;
    state.counters["wall_s_per_level"] = run.wallSeconds / levels;
    state.counters["peak_MB"] = static_cast<double>(run.peakMemoryKb) / 1024.0;
}

void BM_SixLevels(benchmark::State& state) {
    for (auto _ : state)
        Report(state, PlayLevels(6), 6);
}
BENCHMARK(BM_SixLevels)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

void BM_Levels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state)
        Report(state, PlayLevels(levels), levels);
}
BENCHMARK(BM_Levels)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Iterations(1)->Unit(
    benchmark::kSecond);

}  // namespace
