#pragma once
// Follows the measured frame rate with the engine's quality level: restores the saved level at
// start, may raise it one step once the first frames are past, and afterwards lowers it one step
// whenever the average frame rate is at or below the threshold, at most once per interval; after
// a lowering nothing raises it again in the run. Sits with its FPSCounter on one object.
//
// Only frames timed by the wall clock are the player's: on the virtual clock (headless) the level
// is restored but never changed by measurement.

#include <cstdint>
#include <string>

#include "core/base_service.h"
#include "core/fps_counter.h"
#include "engine/core/object.h"
#include "engine/core/world_value.h"
#include "tasks/task.h"

namespace Lumoworks {

class OptimizationService : public BaseService<OptimizationService> {
  public:
    // The frames the start waits for a counter on its object before it gives up.
    static constexpr int kCounterWaitFrames = 60;

    std::string SaveKeyPrefix() const override { return "Lumo.OptimizationService"; }
    int ExecutionOrder() const override { return 0; }
    void Initialize() override;
    void Update() override;

    // The saved level; the engine's current level when none is saved. Setting it only saves.
    int CurrentQualityLevel() const;
    void SetCurrentQualityLevel(int level);

    bool ShouldIgnoreOptimization() const;
    bool CanUpdateQuality() const;
    bool CanDecreaseQuality() const;
    bool CanIncreaseQuality() const;

    void DecreaseQualityLevel();
    void IncreaseQualityLevel();
    void IncreaseQualityAtStartIfPossible();

    // Kept with the service's data; only an editor would read it, and none runs here.
    bool disableInEditor = true;

  private:
    struct RunState {
        bool qualityIncreaseIsLocked = false;
        bool isQualitySetAtStart = false;
    };

    tasks::Task<> QualityAtStartRoutine();
    // The current level's name, as the log lines give it.
    static void LogCurrentQualityLevel();

    engine::Ref<FPSCounter> _fpsCounter;
    int32_t _frameWhenQualityUpdated = 0;
    // Shared by every instance for the whole run.
    static inline engine::WorldValue<&RunState::qualityIncreaseIsLocked> _qualityIncreaseIsLocked;
    static inline engine::WorldValue<&RunState::isQualitySetAtStart> _isQualitySetAtStart;
};

}  // namespace Lumoworks
