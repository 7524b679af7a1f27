#pragma once
// What the mini-game and step flow asks of the camera system as its level moves on.

namespace vcam {
class VirtualCameraBase;
}

namespace Lumoworks::CameraSystem {

class ILevelCameras {
  public:
    virtual ~ILevelCameras() = default;
    virtual void LevelLoaded() = 0;
    // The step's camera, or the playing camera when it has none.
    virtual void StepStarted(vcam::VirtualCameraBase* virtualCamera) = 0;
    virtual void LevelWon() = 0;
    virtual void LevelFailed() = 0;
};

}  // namespace Lumoworks::CameraSystem
