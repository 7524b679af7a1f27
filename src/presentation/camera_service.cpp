/*
 * Chooses which virtual camera is live as the game state changes, keeps the overlay stack of the
 * main camera, and shakes cameras through their noise channel. Switching goes through
 * SetVirtualCamera, which remembers the active camera in order to turn it off next time. Shakes
 * come in two kinds: Punch fades out by itself in a routine, while StartShake lasts until
 * StopShake and is the one that SetShakeSettings adjusts.
 */
#include "presentation/camera_service.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "flow/game_service.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::CameraSystem {

using GameSystem::GameService;
using GameSystem::GameState;

namespace {

// Tagged objects without a camera are passed over; null if none has one.
engine::Camera* TaggedCamera(const char* tag) {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag))
        if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
    return nullptr;
}

}  // namespace

void CameraService::SetCameraEnabled(vcam::VirtualCameraBase* camera, bool enabled) {
    if (camera) camera->SetEnabled(enabled);
}

engine::Camera* CameraService::UICamera() {
    // Looked up only while the reference is empty, so a camera that was destroyed is searched for
    // again on the next call.
    if (!uiCamera) uiCamera = TaggedCamera("UICamera");
    return uiCamera.get();
}

engine::Camera* CameraService::MainCamera() {
    if (!mainCamera) mainCamera = TaggedCamera("MainCamera");
    return mainCamera.get();
}

vcam::CameraBrain* CameraService::MainCameraBrain() {
    if (!mainCameraBrain)
        if (engine::Camera* main = MainCamera())
            mainCameraBrain = main->GetComponent<vcam::CameraBrain>();
    return mainCameraBrain.get();
}

void CameraService::SetVirtualCamera(vcam::VirtualCameraBase* target) {
    // A null target keeps the current camera, so a state with no camera assigned changes nothing.
    if (!target) return;
    // Disabling comes before enabling, so choosing the camera that is already active leaves it on.
    SetCameraEnabled(activeVirtualCamera.get(), false);
    target->SetEnabled(true);
    activeVirtualCamera = target;
}

void CameraService::CloseAllCameras() {
    // The active camera is listed too, because StepStarted can make one active that is not among
    // the four state cameras.
    for (auto* camera :
         {gameReadyVirtualCamera.get(), gamePlayingVirtualCamera.get(), gameWonVirtualCamera.get(),
          gameFailedVirtualCamera.get(), activeVirtualCamera.get()})
        SetCameraEnabled(camera, false);
}

void CameraService::ResetVirtualCameras() {
    SetCameraEnabled(gameReadyVirtualCamera.get(), true);
    SetCameraEnabled(gamePlayingVirtualCamera.get(), false);
    SetCameraEnabled(gameWonVirtualCamera.get(), false);
    SetCameraEnabled(gameFailedVirtualCamera.get(), false);
    SetCameraEnabled(activeVirtualCamera.get(), false);
}

void CameraService::SetOverlayCamera(engine::Camera* camera, bool clearOverlayCameras) {
    if (!camera) camera = UICamera();
    engine::Camera* main = MainCamera();
    if (!main || !camera) return;
    auto& stack = main->cameraStack();
    if (clearOverlayCameras) stack.clear();
    // Dead references are dropped and duplicates refused: a stack of one dead entry and the UI
    // camera, given the UI camera again, ends with just that camera.
    std::erase_if(stack, [](const engine::Ref<engine::Camera>& c) { return !c; });
    if (std::none_of(stack.begin(), stack.end(),
                     [camera](const auto& c) { return c.get() == camera; }))
        stack.emplace_back(camera);
}

void CameraService::OnGameStateChanged(GameState gameState) {
    switch (gameState) {
        case GameState::Ready:
            SetVirtualCamera(gameReadyVirtualCamera.get());
            break;
        case GameState::Playing:
            SetVirtualCamera(gamePlayingVirtualCamera.get());
            break;
        case GameState::Won:
            SetVirtualCamera(gameWonVirtualCamera.get());
            break;
        case GameState::Failed:
            SetVirtualCamera(gameFailedVirtualCamera.get());
            break;
        // Pausing or skipping keeps the view as it is.
        case GameState::Paused:
        case GameState::Skipped:
            break;
    }
}

void CameraService::LevelLoaded() {
    SetVirtualCamera(gameReadyVirtualCamera.get());
}

void CameraService::StepStarted(vcam::VirtualCameraBase* virtualCamera) {
    SetVirtualCamera(virtualCamera ? virtualCamera : gamePlayingVirtualCamera.get());
}

void CameraService::LevelWon() {
    SetVirtualCamera(gameWonVirtualCamera.get());
}
void CameraService::LevelFailed() {
    SetVirtualCamera(gameFailedVirtualCamera.get());
}

void CameraService::Initialize() {
    BaseService::Initialize();
    if (setGameReadyCamAtStart) ResetVirtualCameras();
    if (setUICameraAsOverlay) SetOverlayCamera(UICamera(), false);
    // Applies the current state once, even when listenForGameStates is off.
    if (auto* game = Lumo::GetService<GameService>()) OnGameStateChanged(game->CurrentGameState());
}

void CameraService::OnEnable() {
    // Checked only on enabling, so a later change of the option takes effect at the next enable.
    if (!listenForGameStates) return;
    gameStates.Subscribe(lifetime(), [this](GameState state) { OnGameStateChanged(state); });
}

void CameraService::OnDisable() {
    gameStates.Unsubscribe();
}

// Falls back to the camera the brain has live. The result is null without a brain or when the live
// camera is of another type, and the caller then does nothing.
vcam::VirtualCamera* CameraService::ShakeTarget(vcam::VirtualCamera* cam) {
    if (cam) return cam;
    vcam::CameraBrain* brain = MainCameraBrain();
    return brain ? dynamic_cast<vcam::VirtualCamera*>(brain->ActiveVirtualCamera()) : nullptr;
}

namespace {

tasks::Task<> PunchRoutine(engine::Ref<vcam::VirtualCamera> cam, float duration) {
    float timer = 0;
    while (timer < duration && cam) {
        timer += engine::Time::deltaTime();
        // Falls in a straight line from 1 to 0. With a duration of 0.5 s and 0.1 s elapsed, the
        // gain is 1 - 0.2 = 0.8; the clamp holds it at 0 when the last frame overshoots.
        float gain = 1.0f + (0.0f - 1.0f) * std::clamp(timer / duration, 0.0f, 1.0f);
        cam->AddNoise().AmplitudeGain = gain;
        cam->AddNoise().FrequencyGain = gain;
        co_await tasks::NextFrame();
    }
    // The camera may have been destroyed while the routine waited for a frame.
    if (!cam) co_return;
    vcam::Noise& channel = cam->AddNoise();
    channel.NoiseProfile = nullptr;
    // The fade leaves the gains at 0, so they are put back to 1 for the next user of the channel.
    channel.AmplitudeGain = 1;
    channel.FrequencyGain = 1;
}

}  // namespace

void CameraService::Punch(float duration, vcam::VirtualCamera* cam, vcam::NoiseSettingsRef noise) {
    cam = ShakeTarget(cam);
    if (!cam) return;
    vcam::Noise& channel = cam->AddNoise();
    channel.NoiseProfile = noise ? noise : noiseSettings;
    // With no time to fade, the channel is reset at once and no routine is started.
    if (duration <= 0) {
        channel.NoiseProfile = nullptr;
        channel.AmplitudeGain = 1;
        channel.FrequencyGain = 1;
        return;
    }
    tasks::StartRoutine(*this, PunchRoutine(engine::Ref<vcam::VirtualCamera>(cam), duration));
}

void CameraService::StartShake(vcam::VirtualCamera* cam, vcam::NoiseSettingsRef noise) {
    // Ends the old shake first, since only one camera is tracked and the earlier one would
    // otherwise keep its noise. The check avoids the log line StopShake writes when nothing
    // shakes.
    if (currentlyShakingCam) StopShake();
    cam = ShakeTarget(cam);
    if (!cam) return;
    currentlyShakingCam = cam;
    vcam::Noise& channel = cam->AddNoise();
    channel.NoiseProfile = noise ? noise : noiseSettings;
    channel.AmplitudeGain = 1;
    channel.FrequencyGain = 1;
}

void CameraService::StopShake() {
    if (!currentlyShakingCam) {
        engine::Log::Info("There is no active shaking cam");
        return;
    }
    // Only the profile is removed; the gains keep their last values until StartShake sets them to
    // 1.
    currentlyShakingCam->AddNoise().NoiseProfile = nullptr;
    currentlyShakingCam = nullptr;
}

// An empty value leaves that gain unchanged, so either can be set alone. It needs a shake begun by
// StartShake; a punch is not tracked here.
void CameraService::SetShakeSettings(std::optional<float> amplitudeGain,
                                     std::optional<float> frequencyGain) {
    if (!currentlyShakingCam) {
        engine::Log::Error("There is no active shaking cam");
        return;
    }
    vcam::Noise& channel = currentlyShakingCam->AddNoise();
    if (amplitudeGain) channel.AmplitudeGain = *amplitudeGain;
    if (frequencyGain) channel.FrequencyGain = *frequencyGain;
}

}  // namespace Lumoworks::CameraSystem
