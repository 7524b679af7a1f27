/*
 * Lets outside code finish a task by hand with a value, an exception or a cancellation. Waiting
 * tasks and the source share one State, so a waiter can outlive the source. The first TrySet call
 * stores the outcome and resumes the waiters before it returns; later calls return false and
 * change nothing.
 */
#pragma once
// A task completed from outside: by a callback, an event or another task.

#include <memory>
#include <optional>
#include <vector>

#include "tasks/scheduler.h"

namespace tasks {

template <class T = void>
class TaskCompletionSource {
    struct State {
        bool done = false;
        bool canceled = false;
        std::exception_ptr error;
        // Void sources keep a bool here, since optional<void> does not exist.
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::vector<std::shared_ptr<detail::WaitNode>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        std::shared_ptr<detail::CoreBase> base;
        bool await_ready() const { return state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            base = h.promise().base;
            state->waiters.push_back(detail::SuspendExternal(base, h));
        }
        // base is null when the source was already done and the task never parked; then there is
        // no suspension to undo.
        void await_resume() {
            if (base) base->Resumed();
        }
    };

    static Task<T> Wait(std::shared_ptr<State> state) {
        // A named awaiter: GCC 12 destroys an aggregate temporary in a co_await twice.
        Awaiter awaiter{state, nullptr};
        co_await awaiter;
        if (state->error) std::rethrow_exception(state->error);
        if (state->canceled) throw OperationCanceled();
        // Copies the value rather than moving it, because other waiters read the same State.
        if constexpr (!std::is_void_v<T>) co_return *state->value;
    }

    // The outcome must be stored before this runs, as waiters read it during ResumeNow. The list
    // is moved to a local first: a resumed task may destroy this source, and the loop no longer
    // touches it.
    bool Complete() {
        auto waiters = std::move(state_->waiters);
        state_->waiters.clear();
        for (auto& node : waiters)
            detail::ResumeNow(node);
        return true;
    }

  public:
    TaskCompletionSource() : state_(std::make_shared<State>()) {}

    // A task that ends when the source completes; any number may wait.
    Task<T> task() const { return Wait(state_); }
    bool isDone() const { return state_->done; }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (state_->done) return false;
        // Marked before the waiters run, so a second TrySet call from one of them returns false.
        state_->done = true;
        state_->value.emplace(std::move(value));
        return Complete();
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state_->done) return false;
        state_->done = true;
        state_->value.emplace(true);
        return Complete();
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done) return false;
        state_->done = true;
        state_->error = std::move(error);
        return Complete();
    }
    bool TrySetCanceled() {
        if (state_->done) return false;
        state_->done = true;
        state_->canceled = true;
        return Complete();
    }

  private:
    std::shared_ptr<State> state_;
};

}  // namespace tasks
