#pragma once
// Cancellation: a source cancels, tokens observe. A wait that takes a cancelled token ends its
// task with OperationCanceled at that wait.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace tasks {

struct OperationCanceled : std::exception {
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};
}  // namespace detail

class CancellationToken {
  public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    // Runs the callback on cancellation (at once when already cancelled).
    void Register(std::function<void()> callback) const;

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Idempotent; callbacks run once, in registration order.
    void Cancel();

  private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace tasks
