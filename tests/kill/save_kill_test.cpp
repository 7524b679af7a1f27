// An interrupted save loses nothing: the save loop writes a large store again and again and is
// killed at random moments; after each kill the save file reads back whole, as the last version
// whose write had returned or the one being written, and the next run goes on from it.

#include <signal.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "kill/save_store.h"
#include "support/process.h"
#include "support/world_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using Lumoworks::SaveSystem::SaveService;

constexpr int kKeys = 2000;
constexpr int kKills = 300;
constexpr auto kTimeBudget = std::chrono::seconds(90);
// A write of the store takes some milliseconds, more under the sanitizers.
constexpr int kMaxDelayMicroseconds = 50000;

// The save loop as a child process; what it prints goes to a file, read as it grows.
class SaveLoop {
  public:
    SaveLoop(const std::string& dataDir, std::string outputFile)
        : output_(std::move(outputFile)),
          pid_(testsupport::StartProcess({SAVE_LOOP_BINARY, dataDir, std::to_string(kKeys)},
                                         output_)) {}
    ~SaveLoop() {
        if (pid_ > 0) Kill();
    }
    bool started() const { return pid_ > 0; }

    // Waits until it has read the save file; false when it did not within the time.
    bool WaitUntilReady(Clock::time_point until) {
        while (Clock::now() < until) {
            std::ifstream in(output_);
            std::string first;
            if (std::getline(in, first) && first == "ready") return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Kills it; the last version whose write had returned, 0 for none.
    int Kill() {
        ::kill(pid_, SIGKILL);
        const testsupport::ProcessRun run = testsupport::WaitForProcess(pid_, output_);
        pid_ = -1;
        std::istringstream in(run.output);
        int last = 0;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line != "ready") last = std::stoi(line);
        return last;
    }

  private:
    std::string output_;
    pid_t pid_;
};

class SaveKillTest : public testsupport::WorldTest {
  protected:
    // The version that the save file holds, whole; a failure when it is torn or unreadable.
    // 0 for no file or the empty store of a first run.
    int StoredVersion() {
        const std::string path = SaveService::SaveFullPath();
        if (!engine::files::Exists(path)) return 0;
        engine::World::Reset();
        engine::Application::SetPersistentDataPath(dataDir());
        SaveService::Read();
        EXPECT_FALSE(engine::files::Exists(path + ".corrupt")) << "the file could not be read";
        const int version = SaveService::Get<int32_t>("version", 0);
        if (version == 0) return 0;
        for (int key = 0; key < kKeys; ++key) {
            const double value = SaveService::Get<double>(killtest::KeyName(key), NAN);
            if (value != killtest::ValueOf(version, key)) {
                ADD_FAILURE() << "version " << version << " is torn at key " << key << ": "
                              << value;
                break;
            }
        }
        return version;
    }
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheLastVersionOrTheNextWhole) {
    engine::Log::SetConsoleEnabled(false);
    std::minstd_rand random(7);
    const auto deadline = Clock::now() + kTimeBudget;
    int confirmed = 0;
    int kills = 0;
    for (; kills < kKills && Clock::now() < deadline && !HasFailure(); ++kills) {
        SaveLoop loop(dataDir(), dataDir() + "/save_loop.out");
        ASSERT_TRUE(loop.started());
        ASSERT_TRUE(loop.WaitUntilReady(deadline + std::chrono::seconds(30)))
            << "the save loop did not start after kill " << kills;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kMaxDelayMicroseconds));
        if (const int written = loop.Kill()) confirmed = written;
        const int stored = StoredVersion();
        EXPECT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "after kill " << kills + 1 << " the file holds version " << stored
            << "; the last written was " << confirmed;
        confirmed = stored;
    }
    EXPECT_GT(confirmed, kills / 4) << "too few writes came between " << kills << " kills";
}

}  // namespace
