#pragma once
// Coroutine tasks on the frame loop.
//
// A Task starts at once and runs until its first wait; the frame loop resumes it. Awaiting a
// task resumes the awaiter as soon as the task ends. A task nobody awaits is fire-and-forget:
// if it faults, the fault is logged and the task ends. Killing a task (its owner destroyed, a
// routine's object deactivated) stops it at the wait where it stands: its frame is destroyed
// and none of its code runs again.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "tasks/cancellation.h"

namespace engine {
class GameObject;
}

namespace tasks {

namespace detail {

struct WaitNode;

// Where a task stands. It runs from its creation to its first wait, then between being resumed
// and its next wait. A kill asked for while it runs is carried out at its next wait.
enum class TaskState {
    Running,
    Suspended,      // at a wait
    KillRequested,  // running, to be killed at its next wait
    KillPending,    // at a wait, to be killed soon
    Killing,        // its awaited task and its frame are going
    // Ended:
    Completed,
    Faulted,   // an exception ended it
    Canceled,  // OperationCanceled ended it
    Killed,    // killed at a wait
};

struct CoreBase : std::enable_shared_from_this<CoreBase> {
    virtual ~CoreBase() = default;

    std::coroutine_handle<> handle;        // the frame, until it ends
    std::coroutine_handle<> continuation;  // the awaiter, resumed when this ends
    std::weak_ptr<CoreBase> parent;        // the task awaiting this one
    std::shared_ptr<CoreBase> child;       // the task this one awaits
    std::shared_ptr<WaitNode> wait;        // the frame-loop wait it stands at
    std::exception_ptr error;              // what ended it, when Faulted or Canceled
    TaskState state = TaskState::Running;
    // Facts beside the state: whether anyone read the result (a fault is then not logged), and
    // whether the Task handle is gone.
    bool observed = false;
    bool detached = false;
    std::vector<std::function<void()>> onEnd;
    // The object it is bound to (BindTo, StartRoutine): its code runs as the owner's.
    engine::Ref<const engine::Object> owner;
    // World::OwnerObject(owner), while the owner lives.
    const engine::GameObject* ownerObject = nullptr;

    bool ended() const { return state >= TaskState::Completed; }
    bool killAsked() const {
        return state == TaskState::KillRequested || state == TaskState::KillPending;
    }
    bool faulted() const { return state == TaskState::Faulted; }
    bool canceled() const { return state == TaskState::Canceled || state == TaskState::Killed; }
    // It runs again after a wait.
    void Resumed() {
        if (state == TaskState::Suspended)
            state = TaskState::Running;
        else if (state == TaskState::KillPending)
            state = TaskState::KillRequested;
    }
};

// Ends the task now (or at its next wait when it is running); its awaiter, if any, gets
// OperationCanceled.
void Kill(const std::shared_ptr<CoreBase>& core);
// Called when a frame finishes; returns what to resume next.
std::coroutine_handle<> Finish(CoreBase& core) noexcept;
void Register(const std::shared_ptr<CoreBase>& core);
// The task stopped running; when a kill was asked for meanwhile, it is carried out soon.
void Suspended(const std::shared_ptr<CoreBase>& core);
void LogFaultIfUnobserved(CoreBase& core);
void OnUnhandled(CoreBase& core) noexcept;

template <class T>
struct Core : CoreBase {
    std::optional<T> value;
};
template <>
struct Core<void> : CoreBase {};

struct PromiseBase {
    std::shared_ptr<CoreBase> base;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<CoreBase> core = h.promise().base;
            std::coroutine_handle<> next = Finish(*core);
            h.destroy();
            return next;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { OnUnhandled(*base); }
    ~PromiseBase() {
        if (base) base->handle = nullptr;
    }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task;

namespace detail {

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        static_cast<Core<T>&>(*base).value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    Task(Task&& other) noexcept : core_(std::move(other.core_)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool valid() const { return core_ != nullptr; }
    bool IsCompleted() const { return !core_ || core_->ended(); }
    bool IsFaulted() const { return core_ && core_->faulted(); }
    bool IsCanceled() const { return core_ && core_->canceled(); }

    // Lets the task run on by itself; a fault is logged.
    void Forget() { Release(); }
    // Stops the task at the wait where it stands.
    void Kill() {
        if (core_) detail::Kill(core_);
    }
    const std::shared_ptr<detail::CoreBase>& core() const { return core_; }

    struct Awaiter {
        std::shared_ptr<detail::Core<T>> core;
        std::shared_ptr<detail::CoreBase> awaiting;
        bool keep = false;  // the task lives on (awaited by name): copy its result out
        bool await_ready() const noexcept { return !core; }
        // A wait like any other: a kill asked for while running takes effect here, even when
        // the task has already ended.
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            awaiting = h.promise().base;
            if (core->ended() && !awaiting->killAsked()) return false;
            awaiting->child = core;
            core->parent = awaiting;
            core->continuation = core->ended() ? nullptr : std::coroutine_handle<>(h);
            detail::Suspended(awaiting);
            return true;
        }
        T await_resume() {
            if (awaiting) {
                awaiting->Resumed();
                awaiting->child.reset();
            }
            if (!core) throw OperationCanceled();
            core->observed = true;
            if (core->error) std::rethrow_exception(core->error);
            if (core->state == detail::TaskState::Killed) throw OperationCanceled();
            if constexpr (std::is_copy_constructible_v<T>)
                if (keep) return *core->value;
            if constexpr (!std::is_void_v<T>) return std::move(*core->value);
        }
    };
    Awaiter operator co_await() && {
        auto core = std::static_pointer_cast<detail::Core<T>>(core_);
        return Awaiter{std::move(core), nullptr};
    }
    Awaiter operator co_await() & {
        auto core = std::static_pointer_cast<detail::Core<T>>(core_);
        return Awaiter{std::move(core), nullptr, true};
    }

    // The result of a completed task (rethrows its fault).
    T Result() const {
        core_->observed = true;
        if (core_->error) std::rethrow_exception(core_->error);
        if (core_->state == detail::TaskState::Killed) throw OperationCanceled();
        if constexpr (!std::is_void_v<T>)
            return *std::static_pointer_cast<detail::Core<T>>(core_)->value;
    }

  private:
    template <class>
    friend struct detail::Promise;
    explicit Task(std::shared_ptr<detail::CoreBase> core) : core_(std::move(core)) {}
    void Release() {
        if (!core_) return;
        core_->detached = true;
        if (core_->ended()) detail::LogFaultIfUnobserved(*core_);
        core_.reset();
    }

    std::shared_ptr<detail::CoreBase> core_;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() {
    auto core = std::make_shared<Core<T>>();
    core->handle = std::coroutine_handle<Promise<T>>::from_promise(*this);
    base = core;
    Register(core);
    return Task<T>(core);
}

inline Task<void> Promise<void>::get_return_object() {
    auto core = std::make_shared<Core<void>>();
    core->handle = std::coroutine_handle<Promise<void>>::from_promise(*this);
    base = core;
    Register(core);
    return Task<void>(core);
}

}  // namespace detail

// A task that is already complete.
inline Task<> CompletedTask() {
    co_return;
}

}  // namespace tasks
