/*
 * Takes a step from prepared through running to ended, with isActiveAndPlaying letting one
 * completion through per Activate.
 */
#include "flow/base_step_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Lumoworks::LevelSystem::MiniGame {

void BaseStepHandler::Initialize(engine::Component* handler) {
    isActiveAndPlaying = false;
    miniGameHandler = handler;
    if (!virtualCamera) virtualCamera = GetComponentInChildren<vcam::VirtualCameraBase>(true);
    if (virtualCamera) virtualCamera->SetEnabled(false);
    Init();
}

void BaseStepHandler::Activate() {
    SetEnabled(true);
    isActiveAndPlaying = true;
    StepStarted();
}

void BaseStepHandler::StepComplete(bool isFail) {
    if (!isActiveAndPlaying) {
        engine::Log::Warning("The step " + gameObject()->name() +
                             " is not playing; StepComplete is ignored!");
        return;
    }
    // The flag drops before the hook and the event run, so a StepComplete called from inside
    // either is refused instead of ending the step twice.
    isActiveAndPlaying = false;
    StepCompleted(isFail);
    if (virtualCamera) virtualCamera->SetEnabled(false);
    OnStepComplete.Invoke(isFail);
    OnStepComplete.Clear();
    SetEnabled(false);
}

}  // namespace Lumoworks::LevelSystem::MiniGame
