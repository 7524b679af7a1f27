#include "flow/base_mini_game_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "flow/mini_game_ads.h"
#include "framework/lumo_framework.h"

namespace Lumoworks::LevelSystem::MiniGame {

void BaseMiniGameHandler::Init(engine::Component* handler) {
    levelHandler = handler;
    if (virtualCamera) virtualCamera->SetEnabled(false);
    steps.clear();
    for (auto* step : GetComponentsInChildren<BaseStepHandler>()) {
        step->Initialize(this);
        if (!steps.empty()) step->SetEnabled(false);
        steps.emplace_back(step);
    }
    stepCountInMiniGame = static_cast<int>(steps.size());
}

void BaseMiniGameHandler::Activate() {
    MiniGameStarted();
}

void BaseMiniGameHandler::MiniGameStarted() {
    stepIndex = 0;
    NextStep();
}

void BaseMiniGameHandler::MiniGameCompleted(bool isFail) {
    OnMiniGameComplete.Invoke(miniGameId, isFail);
}

vcam::VirtualCameraBase* BaseMiniGameHandler::GetVirtualCamera() const {
    if (currentStep && currentStep->VirtualCamera()) return currentStep->VirtualCamera();
    return virtualCamera.get();
}

void BaseMiniGameHandler::NextStep() {
    if (currentStep) currentStep->OnStepComplete.Unsubscribe(stepToken);
    if (stepIndex >= stepCountInMiniGame || !steps[static_cast<size_t>(stepIndex)]) {
        engine::Log::Warning("The mini-game " + gameObject()->name() + " has no step " +
                             std::to_string(stepIndex) + "; it is completed");
        currentStep = nullptr;
        MiniGameCompleted(false);
        return;
    }
    currentStep = steps[static_cast<size_t>(stepIndex)];
    currentStep->Activate();
    stepToken = currentStep->OnStepComplete.Subscribe(
        lifetime(), [this](bool isFail) { StepCompleted(isFail); });
    OnStepStart.Invoke(stepIndex);
}

void BaseMiniGameHandler::StepCompleted(bool isFail) {
    if (currentStep) currentStep->OnStepComplete.Unsubscribe(stepToken);
    const bool adAllowed = IsAdAllowed();
    const bool adOnStepComplete = LumoFramework::Settings().hasAdOnStepComplete;

    OnStepComplete.Invoke(stepIndex, isFail);
    currentStep = nullptr;
    if (!isFail) {
        ++stepIndex;
        if (stepIndex < stepCountInMiniGame)
            NextStep();
        else
            MiniGameCompleted(false);
    }

    if (adOnStepComplete && adAllowed)
        LumoFramework::ShowInterstitial("stepcompleted_interstitial", [] {});
}

}  // namespace Lumoworks::LevelSystem::MiniGame
