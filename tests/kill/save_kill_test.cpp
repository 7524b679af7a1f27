// An interrupted save loses nothing: the save loop writes a large store again and again and is
// killed at random moments; after each kill the save file reads back whole, as the last version
// whose write had returned or the one being written, and the next run goes on from it.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "kill/save_store.h"
#include "support/world_fixture.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Lumoworks::SaveSystem::SaveService;

constexpr int kKeys = 2000;
constexpr int kKills = 300;
constexpr auto kTimeBudget = std::chrono::seconds(90);
// A write of the store takes some milliseconds, more under the sanitizers.
constexpr int kMaxDelayMicroseconds = 50000;

// The save loop as a child process, its output read as it comes.
class SaveLoop {
  public:
    explicit SaveLoop(const std::string& dataDir) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string keys = std::to_string(kKeys);
        char* argv[] = {const_cast<char*>(SAVE_LOOP_BINARY), const_cast<char*>(dataDir.c_str()),
                        const_cast<char*>(keys.c_str()), nullptr};
        if (posix_spawn(&pid_, SAVE_LOOP_BINARY, &actions, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        fd_ = out[0];
    }
    ~SaveLoop() {
        Kill();
        if (fd_ >= 0) ::close(fd_);
    }
    bool started() const { return pid_ > 0; }

    // Reads what it prints until the line comes or the time is up; false when it did not come.
    bool WaitFor(const std::string& line, Clock::time_point until) {
        for (;;) {
            if (lines_.find("\n" + line + "\n") != std::string::npos) return true;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (!ReadSome(static_cast<int>(std::max<int64_t>(0, left.count())))) return false;
        }
    }
    // Reads what it prints for that long.
    void ReadFor(std::chrono::microseconds duration) {
        const auto until = Clock::now() + duration;
        while (Clock::now() < until) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (!ReadSome(static_cast<int>(left.count()))) return;
        }
    }
    // Kills it and reads what it printed before.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        while (ReadSome(0)) {
        }
    }
    // The last version whose write had returned; 0 for none.
    int lastVersion() const {
        std::istringstream in(lines_);
        int last = 0;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line != "ready") last = std::stoi(line);
        return last;
    }

  private:
    // False at the end of its output, or when nothing came within the time.
    bool ReadSome(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        lines_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string lines_ = "\n";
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
        SaveLoop loop(dataDir());
        ASSERT_TRUE(loop.started());
        ASSERT_TRUE(loop.WaitFor("ready", deadline + std::chrono::seconds(30)))
            << "the save loop did not start after kill " << kills;
        loop.ReadFor(std::chrono::microseconds(random() % kMaxDelayMicroseconds));
        loop.Kill();
        if (loop.lastVersion() > 0) confirmed = loop.lastVersion();
        const int stored = StoredVersion();
        EXPECT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "after kill " << kills + 1 << " the file holds version " << stored
            << "; the last written was " << confirmed;
        confirmed = stored;
    }
    EXPECT_GT(confirmed, kills / 4) << "too few writes came between " << kills << " kills";
}

}  // namespace
