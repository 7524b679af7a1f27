#include "sdk/record.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "engine/io/files.h"
#include "sdk/scheduler.h"

namespace sdk {

namespace {

void Stamp();

struct State {
    State() : input(engine::World::AddPhaseHandler(engine::Phase::Input, Stamp)) {}
    // The background work still given may write; it ends first.
    ~State() {
        engine::World::RemovePhaseHandler(input);
        Scheduler::DrainBackground();
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::mutex mutex;
    // The file written to, its size, and where this world's lines begin in it.
    std::string path;
    std::uintmax_t size = 0;
    std::uintmax_t start = 0;
    // The main thread, and the time of its frame for writers on other threads (the engine's
    // clock is the main thread's to read).
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<double> frameTime{0};
    int input;
};

// First used on the main thread: a stand-in records its set-up before any of its threads runs.
State& S() {
    return engine::WorldContext::Get<State>();
}

void Stamp() {
    S().frameTime = engine::Time::unscaledTimeAsDouble();
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// Moves the file to the previous run's name, replacing what was there.
void SetAside(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    const std::string previous =
        (std::filesystem::path(path).parent_path() / Record::kPreviousFileName).string();
    std::filesystem::rename(path, previous, error);
    if (error) std::filesystem::remove(path, error);
}

// A run's first write to a file sets the last run's aside; later worlds of the run go on in it.
bool FirstUseInThisRun(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> used;
    std::lock_guard<std::mutex> lock(mutex);
    return used.insert(path).second;
}

double Now() {
    return std::this_thread::get_id() == S().mainThread ? engine::Time::unscaledTimeAsDouble()
                                                        : S().frameTime.load();
}

}  // namespace

void Record::Write(const std::string& sdk, const std::string& call, nlohmann::json fields) {
    nlohmann::json line = {{"time", Now()}, {"sdk", sdk}, {"call", call}};
    if (fields.is_object())
        for (auto& [key, value] : fields.items())
            line[key] = value;
    const std::string text = line.dump() + "\n";
    const std::string path =
        engine::files::Join(engine::Application::persistentDataPath(), kFileName);
    std::lock_guard<std::mutex> lock(S().mutex);
    if (path != S().path) {
        if (FirstUseInThisRun(path)) SetAside(path);
        S().path = path;
        S().start = S().size = SizeOf(path);
    }
    if (S().size + text.size() > kMaxBytes) {
        SetAside(path);
        S().start = S().size = 0;
    }
    std::error_code error;
    std::filesystem::create_directories(engine::Application::persistentDataPath(), error);
    std::ofstream(path, std::ios::app) << text;
    S().size += text.size();
}

std::vector<nlohmann::json> Record::Lines() {
    std::lock_guard<std::mutex> lock(S().mutex);
    std::vector<nlohmann::json> lines;
    if (S().path.empty()) return lines;
    std::ifstream in(S().path);
    in.seekg(static_cast<std::streamoff>(S().start));
    for (std::string text; std::getline(in, text);)
        if (!text.empty()) lines.push_back(nlohmann::json::parse(text, nullptr, false));
    return lines;
}

std::vector<std::string> Record::Calls(const std::string& sdk) {
    std::vector<std::string> calls;
    for (const auto& line : Lines())
        if (line["sdk"] == sdk) calls.push_back(line["call"].get<std::string>());
    return calls;
}

void Record::Clear() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().start = S().size = SizeOf(S().path);
}

}  // namespace sdk
