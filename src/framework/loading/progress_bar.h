#pragma once
// The loading bar: it fills towards the sum of the progress increments (kept within 0..1), each
// new increment starting a new fill from what is shown, and follows a scene load's progress from
// 0 when one is reported.

#include <memory>

#include "di/injectable.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "framework/lumo_framework_settings.h"
#include "framework/progress_event.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework {

class ProgressBar : public engine::Component, public di::IInjectable {
  public:
    static constexpr const char* kTag = "ProgressBar";

    // The image whose fill amount shows the progress.
    engine::Ref<engine::Image> filler;
    // Seconds of game time a fill takes.
    float fillDuration = 0.5f;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> fillerImage;

    // The framework's settings record (its one shared copy); given before the bar wakes.
    void Construct(std::shared_ptr<LumoFrameworkSettings> settings);
    // The scene's context gives the settings record.
    void Inject(di::Container& container) override;

    // The fill the bar is heading for.
    float target() const { return _target; }

    void UpdateProgress(float increment);
    void ListenSceneLoadingProgress(const engine::AsyncOperationPtr& operation);

    void Awake() override;
    void OnDestroy() override;

  private:
    tasks::Task<> FillToTarget();
    tasks::Task<> FollowLoad(engine::AsyncOperationPtr operation);
    void SetFill(float fill);

    std::shared_ptr<LumoFrameworkSettings> settings;
    float _target = 0;
    tasks::Routine fillRoutine;
    ProgressEvent::ProgressToken progressToken;
    ProgressEvent::SceneProgressToken sceneProgressToken;
};

}  // namespace Lumoworks::Framework
