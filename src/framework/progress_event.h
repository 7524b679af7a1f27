#pragma once
// The world's progress bus that drives the loading bar: fixed increments from the start-up
// steps and the load operations of scene loads. Listeners may be added and removed from any
// thread through the static calls; the events are raised on the caller's thread.

#include <functional>

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace Lumoworks::Framework {

class ProgressEvent {
  public:
    using Progress = std::function<void(float increment)>;
    using SceneProgress = std::function<void(const engine::AsyncOperationPtr& operation)>;

    static ProgressEvent& Instance();

    engine::Event<float> OnProgress;
    engine::Event<const engine::AsyncOperationPtr&> OnSceneProgress;

    // A subscription to one of the two events.
    struct ProgressToken {
        engine::EventToken token = 0;
    };
    struct SceneProgressToken {
        engine::EventToken token = 0;
    };

    static ProgressToken AddListener(Progress listener);
    static SceneProgressToken AddListener(SceneProgress listener);
    static void RemoveListener(ProgressToken listener);
    static void RemoveListener(SceneProgressToken listener);

    // Raises OnProgress when it has subscribers.
    static void Invoke(float increment);
    // Raises OnSceneProgress when it has subscribers.
    static void Invoke(const engine::AsyncOperationPtr& operation);
};

}  // namespace Lumoworks::Framework
