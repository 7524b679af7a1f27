#include "framework/progress_event.h"

namespace Lumoworks::Framework {

ProgressEvent& ProgressEvent::Instance() {
    static ProgressEvent instance;
    return instance;
}

engine::EventToken ProgressEvent::AddListener(Progress listener) {
    return Instance().OnProgress.Subscribe(std::move(listener));
}

engine::EventToken ProgressEvent::AddListener(SceneProgress listener) {
    return Instance().OnSceneProgress.Subscribe(std::move(listener));
}

void ProgressEvent::RemoveListener(engine::EventToken token) {
    Instance().OnProgress.Unsubscribe(token);
    Instance().OnSceneProgress.Unsubscribe(token);
}

void ProgressEvent::Invoke(float increment) {
    if (Instance().OnProgress.HasListeners()) Instance().OnProgress.Invoke(increment);
}

void ProgressEvent::Invoke(const engine::AsyncOperationPtr& operation) {
    if (Instance().OnSceneProgress.HasListeners()) Instance().OnSceneProgress.Invoke(operation);
}

}  // namespace Lumoworks::Framework
