#pragma once
// A scene's container. Running it binds the scene loader, runs its installers in list order,
// injects every component of its scene and finishes the resolve (post-resolve hooks, then the
// initialisable services). It runs as it wakes, ahead of the scene's other components, unless
// its auto-run is off; then whoever turned it off runs it by hand.

#include <memory>
#include <vector>

#include "di/container.h"
#include "di/mono_installer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace di {

class SceneContext : public engine::Component {
  public:
    // Wakes ahead of the scene's other components; one that manages the context wakes earlier.
    static constexpr int kExecutionOrder = -10000;

    SceneContext() : container_(Container::Create()) {}

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;

    const std::vector<engine::Ref<MonoInstaller>>& installers() const { return installers_; }
    void SetInstallers(std::vector<engine::Ref<MonoInstaller>> installers) {
        installers_ = std::move(installers);
    }
    bool autoRun() const { return autoRun_; }
    void SetAutoRun(bool autoRun) { autoRun_ = autoRun; }

    // Once; a second run logs a warning and does nothing. Installers that are gone are skipped.
    void Run();

    const std::shared_ptr<Container>& container() const { return container_; }

  private:
    std::shared_ptr<Container> container_;
    std::vector<engine::Ref<MonoInstaller>> installers_;
    bool autoRun_ = true;
    bool ran_ = false;
};

}  // namespace di
