#pragma once
// Tasks that belong to objects: a bound task is killed with its owner; a routine also stops
// when its component's object is deactivated.

#include <memory>

#include "engine/core/component.h"
#include "tasks/task.h"

namespace tasks {

// Kills the task when the owner is destroyed. Returns the task.
template <class T>
Task<T> BindTo(const engine::Object& owner, Task<T> task);

// A cancellation token cancelled when the owner is destroyed.
CancellationToken DestroyToken(const engine::Object& owner);

class Routine {
  public:
    Routine() = default;
    bool IsRunning() const {
        auto core = core_.lock();
        return core && !core->ended();
    }
    void Stop() const {
        if (auto core = core_.lock()) detail::Kill(core);
    }

  private:
    friend Routine StartRoutine(engine::Component& owner, Task<> body);
    explicit Routine(std::weak_ptr<detail::CoreBase> core) : core_(std::move(core)) {}
    std::weak_ptr<detail::CoreBase> core_;
};

// Runs the routine for the component: it stops when the component is destroyed or its object
// deactivated. A component whose object is inactive cannot start one (logged).
Routine StartRoutine(engine::Component& owner, Task<> body);
void StopAllRoutines(engine::Component& owner);

namespace detail {
void BindOwner(const std::shared_ptr<CoreBase>& core, const engine::Object& owner);
}

template <class T>
Task<T> BindTo(const engine::Object& owner, Task<T> task) {
    if (task.core()) detail::BindOwner(task.core(), owner);
    return task;
}

}  // namespace tasks
