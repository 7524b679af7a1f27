#pragma once
// The frame-loop side of tasks: waits polled once a frame, end-of-frame waits, kills.

#include <coroutine>
#include <functional>
#include <memory>

#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace tasks::detail {

struct WaitNode {
    std::weak_ptr<CoreBase> core;
    std::coroutine_handle<> handle;
    std::function<bool()> ready;
    CancellationToken token;
    int registeredFrame = 0;
    bool dead = false;
    bool canceled = false;
    std::exception_ptr error;  // the condition threw
};

// Parks the task at a wait; the frame loop resumes it (in a later frame) once `ready` holds,
// or with OperationCanceled once the token is cancelled.
std::shared_ptr<WaitNode> Suspend(const std::shared_ptr<CoreBase>& core, std::coroutine_handle<> h,
                                  std::function<bool()> ready, CancellationToken token,
                                  bool endOfFrame);
// A wait resumed by someone else (a completion source), not by the frame loop.
std::shared_ptr<WaitNode> SuspendExternal(const std::shared_ptr<CoreBase>& core,
                                          std::coroutine_handle<> h);
// Resumes a parked task now; false when it was killed meanwhile.
bool ResumeNow(const std::shared_ptr<WaitNode>& node);
// Resumes an awaiter in the next tasks tick.
void PostResume(const std::shared_ptr<CoreBase>& core, std::coroutine_handle<> h);

}  // namespace tasks::detail

namespace tasks {
// Tasks and routines that have not ended.
int LiveTaskCount();
}  // namespace tasks
