#pragma once
// Turns the engine's pause and quit notices into two static events for the framework.

#include "core/singleton_component.h"
#include "engine/core/event.h"

namespace Lumoworks::ApplicationSystem {

class ApplicationTracker : public Utilities::SingletonComponent<ApplicationTracker> {
  public:
    static engine::Event<>& OnPause();
    static engine::Event<>& OnQuit();
    static bool IsQuitting();
    static bool IsPlaying();

    // Before the first scene: the tracker exists for the whole run.
    static void Initialize();

    int ExecutionOrder() const override { return -24100; }
    void Init() override;
    void DeInit() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

  private:
    static void RaiseOnQuit();
};

}  // namespace Lumoworks::ApplicationSystem
