/*
 * Runs suspended tasks from two phases of the frame loop and carries out their kills and endings.
 * A task parks through Suspend, which puts a WaitNode in a polled list, or through
 * SuspendExternal, whose node is resumed by its holder with ResumeNow. Tick first carries out
 * pending kills, then resumes awaiters posted by Kill, then polls the ordinary waits; EndOfFrame
 * polls its own list. Finish handles a task that ran to its end, Kill one that is stopped, and
 * both remove it from live.
 */
#include "tasks/scheduler.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"

namespace tasks::detail {

namespace {

// An awaiter queued by PostResume; held weakly, so the entry is skipped if the task goes before
// the next tick.
struct Ready {
    std::weak_ptr<CoreBase> core;
    std::coroutine_handle<> handle;
};

void Tick();
void EndOfFrame();
void KillAll();

// While it lives, routines and tasks resume in the frame loop; what is left is killed with it.
struct SchedulerState {
    static constexpr bool kHoldsCode = true;

    SchedulerState()
        : tick(engine::World::AddPhaseHandler(engine::Phase::Tasks, Tick)),
          endOfFrame(engine::World::AddPhaseHandler(engine::Phase::EndOfFrame, EndOfFrame)) {}
    // The handlers go first, so no phase can call into this state once the tasks are being killed.
    ~SchedulerState() {
        engine::World::RemovePhaseHandler(tick);
        engine::World::RemovePhaseHandler(endOfFrame);
        KillAll();
    }
    SchedulerState(const SchedulerState&) = delete;
    SchedulerState& operator=(const SchedulerState&) = delete;

    std::vector<std::shared_ptr<WaitNode>> waits;
    std::vector<std::shared_ptr<WaitNode>> endOfFrameWaits;
    // Lists a poll works in, kept between polls so that a steady frame allocates none.
    std::vector<std::shared_ptr<WaitNode>> spareWaits[2];
    // Waits that ended and that nothing holds any more, cleared, for the next waits to take.
    std::vector<std::shared_ptr<WaitNode>> freeNodes;
    std::vector<Ready> ready;
    // Tasks whose kill came while they ran and that have since reached a wait.
    std::vector<std::weak_ptr<CoreBase>> pendingKills;
    // Keyed by address because Finish has only a reference to erase by.
    std::unordered_map<CoreBase*, std::weak_ptr<CoreBase>> live;
    int tick;
    int endOfFrame;
};

SchedulerState& S() {
    return engine::WorldContext::Get<SchedulerState>();
}

// How a task that ran to its end ended.
TaskState Outcome(const std::exception_ptr& error) noexcept {
    if (!error) return TaskState::Completed;
    // An exception_ptr does not show its type, so it is rethrown to tell a cancellation from a
    // fault.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return TaskState::Canceled;
    } catch (...) {
        return TaskState::Faulted;
    }
}

void ProcessKills() {
    // Destroying a task can queue further kills, so this repeats until none is left. Each batch is
    // moved out first, which keeps the loop valid while new ones are added.
    while (!S().pendingKills.empty()) {
        auto kills = std::move(S().pendingKills);
        S().pendingKills.clear();
        for (auto& weak : kills)
            if (auto core = weak.lock()) Kill(core);
    }
}

// The owner's object of the task, or of the nearest task awaiting it, that has a live owner.
std::optional<const engine::GameObject*> OwnerObjectOf(std::shared_ptr<CoreBase> core) {
    for (; core; core = core->parent.lock())
        if (core->owner) return core->ownerObject;
    // No value means that no owner was found up the chain, which differs from an owner whose
    // object pointer is null.
    return std::nullopt;
}

// A task without an owner runs in the context of whoever resumes it.
void ResumeAsOwner(const std::shared_ptr<CoreBase>& core, std::coroutine_handle<> handle) {
    if (auto owner = OwnerObjectOf(core)) {
        engine::World::OwnerScope scope(*owner);
        handle.resume();
    } else {
        handle.resume();
    }
}

void Resume(const std::shared_ptr<WaitNode>& node) {
    // Marked before the task runs, so a list that still holds the node skips it and a second
    // ResumeNow returns false.
    node->dead = true;
    auto core = node->core.lock();
    if (!core || core->ended() || !core->handle) return;
    // Cleared before resuming, since the task may park again at once and store its new wait here.
    core->wait.reset();
    ResumeAsOwner(core, node->handle);
    // A task killed while it ran can be destroyed only now that resume has returned.
    ProcessKills();
}

// Takes the whole list into a local and leaves an empty spare in its place, so waits added by
// resumed tasks do not disturb the loop. Afterwards the three buffers change places and keep their
// capacity.
void Poll(std::vector<std::shared_ptr<WaitNode>>& list) {
    auto nodes = std::move(list);
    list = std::move(S().spareWaits[0]);
    list.clear();
    auto kept = std::move(S().spareWaits[1]);
    kept.clear();
    int frame = engine::Time::frameCount();
    for (auto& node : nodes) {
        if (node->dead) continue;
        // Checked before the frame test, so a cancelled token ends the wait even in the frame it
        // began.
        if (node->token.IsCancellationRequested()) {
            node->canceled = true;
            Resume(node);
            continue;
        }
        // A wait registered in frame 10 is kept when polled in frame 10 and has its condition
        // checked from frame 11 on.
        if (node->registeredFrame >= frame) {
            kept.push_back(node);
            continue;
        }
        bool ok = false;
        try {
            ok = !node->ready || node->ready();
        } catch (...) {
            // A throwing condition counts as ready; the error travels in the node and await_resume
            // rethrows it inside the task.
            node->error = std::current_exception();
            ok = true;
        }
        if (ok)
            Resume(node);
        else
            kept.push_back(node);
    }
    // Waits added while resuming come after the ones kept.
    kept.insert(kept.end(), list.begin(), list.end());
    // A count of one means only this list holds the node. Kept nodes, and those an awaiter still
    // reads its result from, have more holders and must not be cleared.
    for (auto& node : nodes)
        if (node.use_count() == 1) {
            *node = WaitNode{};
            S().freeNodes.push_back(std::move(node));
        }
    nodes.clear();
    list.clear();
    S().spareWaits[0] = std::move(nodes);
    S().spareWaits[1] = std::move(list);
    list = std::move(kept);
}

void Tick() {
    ProcessKills();
    // Moved out, so that an awaiter posted during this loop waits for the next tick.
    auto ready = std::move(S().ready);
    S().ready.clear();
    for (auto& r : ready) {
        auto core = r.core.lock();
        if (!core || core->ended() || !core->handle) continue;
        ResumeAsOwner(core, r.handle);
        ProcessKills();
    }
    Poll(S().waits);
}

void KillAll() {
    std::vector<std::shared_ptr<CoreBase>> cores;
    // Strong references are collected first, because Kill erases from live and would invalidate
    // this iteration.
    for (auto& [ptr, weak] : S().live)
        if (auto core = weak.lock()) cores.push_back(core);
    // Every task is marked first, so that none resumes its awaiter; a running task is killed at
    // its next wait.
    for (auto& core : cores)
        if (core->state == TaskState::Suspended || core->state == TaskState::KillPending)
            core->state = TaskState::Killing;
    for (auto& core : cores)
        Kill(core);
    S().waits.clear();
    S().endOfFrameWaits.clear();
    S().ready.clear();
    S().pendingKills.clear();
}

void EndOfFrame() {
    ProcessKills();
    Poll(S().endOfFrameWaits);
}

// A cleared wait, reused when one is free.
std::shared_ptr<WaitNode> NewNode() {
    auto& free = S().freeNodes;
    if (free.empty()) return std::make_shared<WaitNode>();
    auto node = std::move(free.back());
    free.pop_back();
    return node;
}

}  // namespace

// The map holds the task weakly, so being listed does not prolong its life.
void Register(const std::shared_ptr<CoreBase>& core) {
    S().live[core.get()] = core;
}

std::shared_ptr<WaitNode> Suspend(const std::shared_ptr<CoreBase>& core, std::coroutine_handle<> h,
                                  std::function<bool()> ready, CancellationToken token,
                                  bool endOfFrame) {
    auto node = NewNode();
    node->core = core;
    node->handle = h;
    node->ready = std::move(ready);
    node->token = std::move(token);
    // End-of-frame waits resume in this frame's end; the others from the next frame on.
    node->registeredFrame = endOfFrame ? -1 : engine::Time::frameCount();
    // The task keeps the node too, so that Kill can mark it dead without searching the lists.
    core->wait = node;
    (endOfFrame ? S().endOfFrameWaits : S().waits).push_back(node);
    Suspended(core);
    return node;
}

// The node enters no polled list, so the task stays parked until the holder calls ResumeNow or it
// is killed.
std::shared_ptr<WaitNode> SuspendExternal(const std::shared_ptr<CoreBase>& core,
                                          std::coroutine_handle<> h) {
    auto node = NewNode();
    node->core = core;
    node->handle = h;
    core->wait = node;
    Suspended(core);
    return node;
}

bool ResumeNow(const std::shared_ptr<WaitNode>& node) {
    if (node->dead) return false;
    auto core = node->core.lock();
    if (!core || core->ended()) return false;
    Resume(node);
    return true;
}

void PostResume(const std::shared_ptr<CoreBase>& core, std::coroutine_handle<> h) {
    S().ready.push_back({core, h});
}

// Called from inside await_suspend, where the coroutine is still on the stack. A requested kill is
// therefore only queued here, and ProcessKills performs it after control is back in the scheduler.
void Suspended(const std::shared_ptr<CoreBase>& core) {
    if (core->state == TaskState::Running) {
        core->state = TaskState::Suspended;
    } else if (core->state == TaskState::KillRequested) {
        core->state = TaskState::KillPending;
        S().pendingKills.push_back(core);
    }
}

// A running task cannot be destroyed, so it is only marked. If it kills itself, it goes from
// Running to KillRequested, to KillPending at its next wait, then through Killing to Killed.
void Kill(const std::shared_ptr<CoreBase>& core) {
    if (!core || core->ended()) return;
    if (core->state == TaskState::Running || core->state == TaskState::KillRequested) {
        core->state = TaskState::KillRequested;
        return;
    }
    core->state = TaskState::Killing;
    // The task being awaited dies first. Its link back is cut beforehand, or its end would post
    // this task for resumption.
    if (auto child = core->child) {
        core->child.reset();
        child->continuation = nullptr;
        child->parent.reset();
        Kill(child);
    }
    if (core->wait) {
        // The polled list may still hold the node; marking it dead makes the next poll drop it.
        core->wait->dead = true;
        core->wait.reset();
    }
    std::coroutine_handle<> next = core->continuation;
    core->continuation = nullptr;
    auto parent = core->parent.lock();
    // A parent that is itself ending must not be resumed.
    if (!parent || parent->state == TaskState::Killing || parent->ended()) next = nullptr;

    // The final state and the empty handle are set before the frame is destroyed: destructors of
    // its locals may call Kill on this task again, and that call must return early.
    core->state = TaskState::Killed;
    auto frame = core->handle;
    core->handle = nullptr;
    // Moved to a local, so callbacks cannot change the list being walked. They run after the frame
    // and its locals are gone.
    auto onEnd = std::move(core->onEnd);
    core->onEnd.clear();
    S().live.erase(core.get());
    if (frame) frame.destroy();
    for (auto& f : onEnd)
        f();
    // The awaiter learns of it as OperationCanceled, in the next tick.
    if (next) PostResume(parent, next);
}

// Returns the coroutine to continue with: the awaiter when it can go on, otherwise a no-op handle
// that gives control back to whoever resumed the task.
std::coroutine_handle<> Finish(CoreBase& core) noexcept {
    core.state = Outcome(core.error);
    core.handle = nullptr;
    core.wait.reset();
    auto onEnd = std::move(core.onEnd);
    core.onEnd.clear();
    for (auto& f : onEnd) {
        // An exception leaving a noexcept function would terminate the program; catching it here
        // also lets the remaining callbacks run.
        try {
            f();
        } catch (...) {
        }
    }
    S().live.erase(&core);
    std::coroutine_handle<> next = core.continuation;
    core.continuation = nullptr;
    auto parent = core.parent.lock();
    // An awaiter with a kill pending stays where it stands until the kill is carried out.
    if (next &&
        (!parent || parent->state == TaskState::Killing || parent->ended() || parent->killAsked()))
        next = nullptr;
    if (!next) {
        // With no awaiter to receive the error, a detached task's fault would otherwise pass
        // unnoticed.
        if (core.detached) LogFaultIfUnobserved(core);
        return std::noop_coroutine();
    }
    return next;
}

void OnUnhandled(CoreBase& core) noexcept {
    // Valid only while the exception is being handled; outside a handler the pointer would be null
    // and the task would count as completed.
    core.error = std::current_exception();
}

void LogFaultIfUnobserved(CoreBase& core) {
    if (!core.faulted() || core.observed) return;
    // Set before logging, so one fault is reported at most once.
    core.observed = true;
    try {
        std::rethrow_exception(core.error);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Unhandled exception in a task: ") + e.what());
    } catch (...) {
        engine::Log::Error("Unhandled exception in a task");
    }
}

}  // namespace tasks::detail

namespace tasks {

int LiveTaskCount() {
    return static_cast<int>(detail::S().live.size());
}

}  // namespace tasks
