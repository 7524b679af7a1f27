/*
 * Moves the filler image in one of two ways that share _target and fillRoutine: increments ease
 * the fill towards a growing target, while a scene load restarts it at 0 and copies the
 * operation's progress every frame. Each way stops the running routine before it starts its own,
 * so a single routine writes the fill. Settings must arrive before Awake, which applies the
 * colours and subscribes to both events.
 */
#include "framework/loading/progress_bar.h"

#include "di/container.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "framework/lumo_log.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework {

void ProgressBar::Construct(std::shared_ptr<LumoFrameworkSettings> frameworkSettings) {
    settings = std::move(frameworkSettings);
}

void ProgressBar::Awake() {
    _target = 0;
    SetFill(0);
    if (settings) {
        if (backgroundImage) backgroundImage->SetColor(settings->BackgroundColor);
        if (fillerImage) fillerImage->SetColor(settings->FillerColor);
    } else {
        LumoLog::LogE(kTag, "No framework settings were given; the bar keeps its colours.");
    }
    progressToken = ProgressEvent::AddListener(
        ProgressEvent::Progress([this](float increment) { UpdateProgress(increment); }));
    sceneProgressToken = ProgressEvent::AddListener(
        ProgressEvent::SceneProgress([this](const engine::AsyncOperationPtr& operation) {
            ListenSceneLoadingProgress(operation);
        }));
}

void ProgressBar::OnDestroy() {
    // The listeners capture this, so they must not outlast the component.
    ProgressEvent::RemoveListener(progressToken);
    ProgressEvent::RemoveListener(sceneProgressToken);
}

void ProgressBar::UpdateProgress(float increment) {
    // Increments of 0.5, 0.4 and 0.3 end at 1, not 1.2.
    _target = engine::Mathf::Clamp01(_target + increment);
    fillRoutine.Stop();
    // FillToTarget reads the filler without a check, so it must not start without one; the target
    // is still updated.
    if (!filler) return;
    fillRoutine = tasks::StartRoutine(*this, FillToTarget());
}

void ProgressBar::ListenSceneLoadingProgress(const engine::AsyncOperationPtr& operation) {
    if (!operation) {
        LumoLog::LogW(kTag, "A scene load without an operation was reported; the bar stays.");
        return;
    }
    fillRoutine.Stop();
    _target = 0;
    SetFill(0);
    fillRoutine = tasks::StartRoutine(*this, FollowLoad(operation));
}

tasks::Task<> ProgressBar::FillToTarget() {
    // Starting from the fill on screen avoids a jump when an increment interrupts a running fill.
    // From 0.2 to 0.6 over 0.5 s, the bar stands at 0.4 after 0.25 s.
    const float from = filler->fillAmount();
    float elapsed = 0;
    while (elapsed < fillDuration) {
        SetFill(engine::Mathf::Lerp(from, _target, elapsed / fillDuration));
        co_await tasks::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing the final value, so it is set here. With a duration of 0 the
    // loop is skipped and the fill jumps straight to the target.
    SetFill(_target);
}

// Takes the pointer by value so that the coroutine holds its own copy across frames.
tasks::Task<> ProgressBar::FollowLoad(engine::AsyncOperationPtr operation) {
    while (!operation->isDone()) {
        _target = operation->progress();
        SetFill(_target);
        co_await tasks::NextFrame();
    }
}

void ProgressBar::SetFill(float fill) {
    if (filler) filler->SetFillAmount(fill);
}

void ProgressBar::Inject(di::Container& container) {
    Construct(container.Resolve<LumoFrameworkSettings>());
}

}  // namespace Lumoworks::Framework
