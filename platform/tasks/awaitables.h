#pragma once
// Frame-loop waits for tasks: next frame, N frames, seconds of scaled or unscaled time,
// wait-until / wait-while (checked once a frame), end of frame. Each may take a token.

#include <functional>
#include <memory>

#include "tasks/scheduler.h"

namespace tasks {

class FrameWait {
  public:
    FrameWait(std::function<bool()> ready, CancellationToken token, bool checkNow, bool endOfFrame)
        : ready_(std::move(ready)),
          token_(std::move(token)),
          checkNow_(checkNow),
          endOfFrame_(endOfFrame) {}

    bool await_ready() { return token_.IsCancellationRequested(); }
    // A condition that already holds goes on at once, unless a kill is pending: then the task
    // stops here like at any other wait.
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        base_ = h.promise().base;
        if (checkNow_ && !base_->killAsked() && ready_()) return false;
        node_ = detail::Suspend(base_, h, ready_, token_, endOfFrame_);
        return true;
    }
    void await_resume() {
        if (base_) base_->Resumed();
        if (node_) {
            if (node_->error) std::rethrow_exception(node_->error);
            if (node_->canceled) throw OperationCanceled();
        } else if (token_.IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }

  private:
    std::function<bool()> ready_;
    CancellationToken token_;
    bool checkNow_;
    bool endOfFrame_;
    std::shared_ptr<detail::CoreBase> base_;
    std::shared_ptr<detail::WaitNode> node_;
};

// Resumes in the next frame.
FrameWait NextFrame(CancellationToken token = {});
// Resumes once the given number of frames has passed (at least one).
FrameWait Frames(int frames, CancellationToken token = {});
// Resumes once the seconds of game time have passed (never at time scale 0).
FrameWait Seconds(float seconds, CancellationToken token = {});
// Resumes once the seconds of unscaled time have passed.
FrameWait SecondsUnscaled(float seconds, CancellationToken token = {});
// Goes on at once when the condition holds; else checks it once a frame.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
FrameWait WaitWhile(std::function<bool()> condition, CancellationToken token = {});
// Resumes at the end of this frame (of the next one, when already there).
FrameWait EndOfFrame(CancellationToken token = {});

}  // namespace tasks
