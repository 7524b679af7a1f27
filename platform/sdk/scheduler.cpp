#include "sdk/scheduler.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"

namespace sdk {

namespace {

struct Timed {
    double due;
    Scheduler::Callback callback;
};

class Worker {
  public:
    ~Worker() { Stop(); }
    void Run(Scheduler::Callback callback) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The thread starts with the first job, and again after a Stop(). It blocks on the mutex
        // until this call has queued the callback.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        queue_.push_back(std::move(callback));
        wake_.notify_all();
    }
    void Drain() {
        std::unique_lock<std::mutex> lock(mutex_);
        // busy_ covers the job already taken off the queue but still running. Such a job must not
        // wait here itself, as it would never see busy_ go false.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        // Joined without the mutex, since the loop needs it to finish; queued jobs still run
        // first.
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
        queue_.clear();
    }

  private:
    void Loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) break;  // stopping, nothing left
            Scheduler::Callback next = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            next();
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
        idle_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Scheduler::Callback> queue_;
    std::thread thread_;
    bool busy_ = false;
    bool stopping_ = false;
};

void RunDue();

// While it lives, what is due runs in the frame's input phase. It ends with the background work
// given so far; what waits for the main thread is dropped.
struct State {
    static constexpr bool kHoldsCode = true;

    State() : input(engine::World::AddPhaseHandler(engine::Phase::Input, RunDue)) {}
    ~State() {
        engine::World::RemovePhaseHandler(input);
        worker.Stop();
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::mutex mutex;
    std::vector<Scheduler::Callback> posted;
    // Sorted by due time; those due at the same time in the order they were given.
    std::vector<Timed> timed;
    // The callbacks of the frame being run, kept between frames so that a steady frame
    // allocates none.
    std::vector<Scheduler::Callback> ready;
    Worker worker;
    int input;
};

// First used on the main thread: a stand-in schedules before any of its threads runs.
State& S() {
    return engine::WorldContext::Get<State>();
}

void RunDue() {
    // On the virtual clock the background work of a frame ends within it, so that runs repeat;
    // on the wall clock it takes the time it takes.
    if (!engine::World::usesWallClock()) S().worker.Drain();
    std::vector<Scheduler::Callback> ready = std::move(S().ready);
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        ready.swap(S().posted);
        const double now = engine::Time::unscaledTimeAsDouble();
        auto& timed = S().timed;
        auto due =
            std::find_if(timed.begin(), timed.end(), [now](const Timed& t) { return t.due > now; });
        for (auto it = timed.begin(); it != due; ++it)
            ready.push_back(std::move(it->callback));
        timed.erase(timed.begin(), due);
    }
    for (auto& callback : ready) {
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("An SDK callback failed: ") + e.what());
        }
    }
    ready.clear();
    S().ready = std::move(ready);
}

}  // namespace

void Scheduler::After(double seconds, Callback callback) {
    std::lock_guard<std::mutex> lock(S().mutex);
    const double due = engine::Time::unscaledTimeAsDouble() + std::max(seconds, 0.0);
    auto& timed = S().timed;
    auto at = std::upper_bound(timed.begin(), timed.end(), due,
                               [](double d, const Timed& t) { return d < t.due; });
    timed.insert(at, {due, std::move(callback)});
}

void Scheduler::Post(Callback callback) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().posted.push_back(std::move(callback));
}

void Scheduler::InBackground(Callback callback) {
    S().worker.Run(std::move(callback));
}

void Scheduler::DrainBackground() {
    if (State* state = engine::WorldContext::Find<State>()) state->worker.Drain();
}

int Scheduler::pending() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return static_cast<int>(S().posted.size() + S().timed.size());
}

}  // namespace sdk
