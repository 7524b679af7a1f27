#include "framework/progress_event.h"

#include "engine/world.h"

namespace Lumoworks::Framework {

ProgressEvent& ProgressEvent::Instance() {
    static ProgressEvent instance;
    static bool resetHooked = false;
    if (!resetHooked) {
        resetHooked = true;
        // A fresh world starts without listeners.
        engine::World::resetting().Subscribe([] {
            instance.OnProgress.Clear();
            instance.OnSceneProgress.Clear();
        });
    }
    return instance;
}

ProgressEvent::ProgressToken ProgressEvent::AddListener(Progress listener) {
    return {Instance().OnProgress.Subscribe(std::move(listener))};
}

ProgressEvent::SceneProgressToken ProgressEvent::AddListener(SceneProgress listener) {
    return {Instance().OnSceneProgress.Subscribe(std::move(listener))};
}

void ProgressEvent::RemoveListener(ProgressToken listener) {
    Instance().OnProgress.Unsubscribe(listener.token);
}

void ProgressEvent::RemoveListener(SceneProgressToken listener) {
    Instance().OnSceneProgress.Unsubscribe(listener.token);
}

void ProgressEvent::Invoke(float increment) {
    if (Instance().OnProgress.HasListeners()) Instance().OnProgress.Invoke(increment);
}

void ProgressEvent::Invoke(const engine::AsyncOperationPtr& operation) {
    if (Instance().OnSceneProgress.HasListeners()) Instance().OnSceneProgress.Invoke(operation);
}

}  // namespace Lumoworks::Framework
