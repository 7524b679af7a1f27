/*
 * Keeps the progress listeners of the current world and raises the two progress events to them.
 * The static calls take one shared lock before they touch the lists, and hold it while the
 * listeners run.
 */
#include "framework/progress_event.h"

#include <mutex>

#include "engine/core/world_context.h"

namespace Lumoworks::Framework {

namespace {
// Guards the listener lists; recursive so that a listener may subscribe or leave while raised.
std::recursive_mutex& Lock() {
    // One lock serves the whole process, although the bus itself belongs to a world; it is created
    // on first use.
    static std::recursive_mutex lock;
    return lock;
}
}  // namespace

// The world's bus: a fresh world starts without listeners.
ProgressEvent& ProgressEvent::Instance() {
    return engine::WorldContext::Get<ProgressEvent>();
}

ProgressEvent::ProgressToken ProgressEvent::AddListener(Progress listener) {
    std::lock_guard guard(Lock());
    return {Instance().OnProgress.Subscribe(std::move(listener))};
}

ProgressEvent::SceneProgressToken ProgressEvent::AddListener(SceneProgress listener) {
    std::lock_guard guard(Lock());
    return {Instance().OnSceneProgress.Subscribe(std::move(listener))};
}

void ProgressEvent::RemoveListener(ProgressToken listener) {
    std::lock_guard guard(Lock());
    Instance().OnProgress.Unsubscribe(listener.token);
}

void ProgressEvent::RemoveListener(SceneProgressToken listener) {
    std::lock_guard guard(Lock());
    Instance().OnSceneProgress.Unsubscribe(listener.token);
}

void ProgressEvent::Invoke(float increment) {
    // Held until the last listener returns, so another thread that adds or removes a listener
    // waits that long. A listener must therefore not wait for such a thread.
    std::lock_guard guard(Lock());
    if (Instance().OnProgress.HasListeners()) Instance().OnProgress.Invoke(increment);
}

void ProgressEvent::Invoke(const engine::AsyncOperationPtr& operation) {
    std::lock_guard guard(Lock());
    if (Instance().OnSceneProgress.HasListeners()) Instance().OnSceneProgress.Invoke(operation);
}

}  // namespace Lumoworks::Framework
