/*
 * Declares the service through which other code reaches the scene's cameras, switches between
 * virtual cameras and shakes them. The accessors for the real cameras and the brain are not const,
 * while the virtual camera getters only read references. One reference holds the active virtual
 * camera and another the shaking one, so the service keeps track of a single camera for each role.
 */
#pragma once
// The game scene's camera set-up: the main camera and its brain, the interface camera drawn over
// it, and one virtual camera per game state, switched when the state changes.

#include <optional>

#include "core/base_service.h"
#include "engine/render/camera.h"
#include "flow/game_state.h"
#include "flow/game_state_subscription.h"
#include "flow/ilevel_cameras.h"
#include "vcam/camera_brain.h"
#include "vcam/noise_settings.h"
#include "vcam/virtual_camera.h"

namespace Lumoworks::CameraSystem {

class CameraService : public BaseService<CameraService, ILevelCameras> {
  public:
    // Editor-set.
    engine::Ref<vcam::VirtualCameraBase> gameReadyVirtualCamera;
    engine::Ref<vcam::VirtualCameraBase> gamePlayingVirtualCamera;
    engine::Ref<vcam::VirtualCameraBase> gameWonVirtualCamera;
    engine::Ref<vcam::VirtualCameraBase> gameFailedVirtualCamera;
    vcam::NoiseSettingsRef noiseSettings;
    bool setUICameraAsOverlay = true;
    bool listenForGameStates = true;
    bool setGameReadyCamAtStart = true;

    // A plain pointer that the caller does not own. It is null when nothing was assigned in the
    // editor, so test it before use; the same holds for the getters below.
    vcam::VirtualCameraBase* GameReadyVirtualCamera() const { return gameReadyVirtualCamera.get(); }
    vcam::VirtualCameraBase* GamePlayingVirtualCamera() const {
        return gamePlayingVirtualCamera.get();
    }
    vcam::VirtualCameraBase* GameWonVirtualCamera() const { return gameWonVirtualCamera.get(); }
    vcam::VirtualCameraBase* GameFailedVirtualCamera() const {
        return gameFailedVirtualCamera.get();
    }
    vcam::VirtualCameraBase* ActiveVirtualCamera() const { return activeVirtualCamera.get(); }

    // Found by tag ("UICamera", "MainCamera") when not set or gone.
    engine::Camera* UICamera();
    // Storing null clears the reference, which sends the next UICamera() call back to the search
    // by tag.
    void SetUICamera(engine::Camera* camera) { uiCamera = camera; }
    engine::Camera* MainCamera();
    void SetMainCamera(engine::Camera* camera) { mainCamera = camera; }
    vcam::CameraBrain* MainCameraBrain();
    void SetMainCameraBrain(vcam::CameraBrain* brain) { mainCameraBrain = brain; }

    void SetVirtualCamera(vcam::VirtualCameraBase* targetVirtualCamera);
    void CloseAllCameras();
    void ResetVirtualCameras();
    void SetOverlayCamera(engine::Camera* camera, bool clearOverlayCameras);
    void OnGameStateChanged(GameSystem::GameState gameState);

    void LevelLoaded() override;
    void StepStarted(vcam::VirtualCameraBase* virtualCamera) override;
    void LevelWon() override;
    void LevelFailed() override;

    // Shaking takes the derived VirtualCamera, whereas switching takes VirtualCameraBase, so a
    // camera that can be made active is not necessarily one that can be shaken.
    void Punch(float duration, vcam::VirtualCamera* cam = nullptr,
               vcam::NoiseSettingsRef noise = nullptr);
    void StartShake(vcam::VirtualCamera* cam = nullptr, vcam::NoiseSettingsRef noise = nullptr);
    // Takes no camera, unlike StartShake, so the one to stop has to be remembered in
    // currentlyShakingCam.
    void StopShake();
    // Each gain is optional, so a caller can pass one without the other; an absent gain is not the
    // same as a gain of 0.
    void SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain);

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    vcam::VirtualCamera* ShakeTarget(vcam::VirtualCamera* cam);
    // Static, so it works on the camera passed in and has no access to the service's own state.
    static void SetCameraEnabled(vcam::VirtualCameraBase* camera, bool enabled);

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<vcam::CameraBrain> mainCameraBrain;
    engine::Ref<vcam::VirtualCameraBase> activeVirtualCamera;
    engine::Ref<vcam::VirtualCamera> currentlyShakingCam;
    GameSystem::GameStateSubscription gameStates;
};

}  // namespace Lumoworks::CameraSystem
