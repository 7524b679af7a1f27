/*
 * Restores the saved quality level, after which a start routine may raise it and Update may lower
 * it. The routine first waits for the counter and for the early frames to pass; Update holds back
 * until the routine has set _isQualitySetAtStart. Both measure against the same threshold and note
 * the frame of their change, which spaces out the lowerings that follow.
 */
#include "flow/optimization_service.h"

#include "core/save_service.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/quality_settings.h"
#include "framework/lumo_framework.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks {

namespace {

using engine::QualitySettings;
using engine::Time;

// On the virtual clock the frame time is the loop's, not the player's.
bool FramesAreThePlayers() {
    return engine::World::usesWallClock();
}

}  // namespace

void OptimizationService::Initialize() {
    BaseService::Initialize();
    // With optimization off, the saved level is not applied either.
    if (!LumoFramework::Settings().IsOptimizationEnabled()) return;
    // May still be empty here; the start routine keeps looking for it.
    _fpsCounter = gameObject()->GetComponent<FPSCounter>();
    QualitySettings::SetQualityLevel(CurrentQualityLevel());
    engine::Log::Info("Quality Level set at start...");
    LogCurrentQualityLevel();
    engine::Log::Info("Frames Since Start: " + std::to_string(Time::frameCount()));
    IncreaseQualityAtStartIfPossible();
}

int OptimizationService::CurrentQualityLevel() const {
    return SaveSystem::SaveService::Get<int32_t>(SaveKeyPrefix() + ".CurrentQualityLevel",
                                                 QualitySettings::GetQualityLevel());
}

void OptimizationService::SetCurrentQualityLevel(int level) {
    SaveSystem::SaveService::Set<int32_t>(SaveKeyPrefix() + ".CurrentQualityLevel", level);
}

bool OptimizationService::ShouldIgnoreOptimization() const {
    // The limit itself is still ignored: with a setting of 100, frame 101 is the first to count.
    return Time::frameCount() <= LumoFramework::Settings().LowFPSFramesToIgnoreAtStart();
}

bool OptimizationService::CanUpdateQuality() const {
    // The interval is in frames, not seconds: after a change at frame 500 and an interval of 300,
    // the next may come at frame 800.
    return Time::frameCount() - _frameWhenQualityUpdated >=
           LumoFramework::Settings().QualityUpdateInterval();
}

bool OptimizationService::CanDecreaseQuality() const {
    return CurrentQualityLevel() > 0;
}

bool OptimizationService::CanIncreaseQuality() const {
    // Levels count from 0, so with 6 levels the highest is 5 and cannot be raised.
    return CurrentQualityLevel() < QualitySettings::count() - 1;
}

void OptimizationService::DecreaseQualityLevel() {
    QualitySettings::DecreaseLevel(true);
    // Saves the level the engine reports after the step rather than a computed one, so the two
    // agree.
    SetCurrentQualityLevel(QualitySettings::GetQualityLevel());
    engine::Log::Info("Quality Level decreased...");
    LogCurrentQualityLevel();
}

void OptimizationService::IncreaseQualityLevel() {
    QualitySettings::IncreaseLevel(true);
    SetCurrentQualityLevel(QualitySettings::GetQualityLevel());
    engine::Log::Info("Quality Level increased...");
    LogCurrentQualityLevel();
}

void OptimizationService::IncreaseQualityAtStartIfPossible() {
    tasks::StartRoutine(*this, QualityAtStartRoutine());
}

tasks::Task<> OptimizationService::QualityAtStartRoutine() {
    for (int frame = 0; !_fpsCounter && frame < kCounterWaitFrames; ++frame) {
        co_await tasks::NextFrame();
        _fpsCounter = gameObject()->GetComponent<FPSCounter>();
    }
    if (!_fpsCounter) {
        engine::Log::WarningF(
            "No FPSCounter on {} after {} frames: the quality level stays as it is",
            gameObject()->name(), kCounterWaitFrames);
        // Leaves _isQualitySetAtStart untouched; with no counter, Update does nothing either.
        co_return;
    }
    co_await tasks::WaitWhile([this] { return ShouldIgnoreOptimization(); });
    const LumoFrameworkSettings& settings = LumoFramework::Settings();
    // The counter is checked again because it may have been destroyed during the wait.
    if (FramesAreThePlayers() && _fpsCounter &&
        settings.LowFPSThreshold() < _fpsCounter->AverageFPS() && CanIncreaseQuality() &&
        !_qualityIncreaseIsLocked) {
        IncreaseQualityLevel();
        _frameWhenQualityUpdated = Time::frameCount();
    }
    // Set even when nothing was raised, since Update waits for it.
    _isQualitySetAtStart = true;
}

void OptimizationService::Update() {
    const LumoFrameworkSettings& settings = LumoFramework::Settings();
    if (!settings.IsOptimizationEnabled()) return;
    if (!_fpsCounter || !_isQualitySetAtStart || ShouldIgnoreOptimization() || !CanUpdateQuality())
        return;
    if (!FramesAreThePlayers()) return;
    // An average exactly at the threshold lowers the level: at 30 against 30 it drops, at 31 it
    // stays.
    if (settings.LowFPSThreshold() < _fpsCounter->AverageFPS() || CurrentQualityLevel() <= 0)
        return;
    DecreaseQualityLevel();
    _frameWhenQualityUpdated = Time::frameCount();
    // Keeps the start routine from raising a level that has already proved too slow.
    _qualityIncreaseIsLocked = true;
}

void OptimizationService::LogCurrentQualityLevel() {
    engine::Log::InfoF("Current Quality Level: {0}", QualitySettings::current().name);
}

}  // namespace Lumoworks
