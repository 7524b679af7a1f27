#pragma once
// One step of a mini-game: enabled only while it runs; the concrete step decides when it is over
// and calls StepComplete once.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "vcam/virtual_camera_base.h"

namespace Lumoworks::LevelSystem::MiniGame {

class BaseStepHandler : public engine::Component {
  public:
    // Editor-set; else the first virtual camera among its children.
    engine::Ref<vcam::VirtualCameraBase> virtualCamera;
    std::string headerText;
    engine::Vector2 headerTextPosition{0, 500};
    // Raised once with whether the step failed; its subscribers are dropped afterwards.
    engine::Event<bool> OnStepComplete;
    bool isActiveAndPlaying = false;
    engine::Ref<engine::Component> miniGameHandler;

    vcam::VirtualCameraBase* VirtualCamera() const { return virtualCamera.get(); }
    void SetVirtualCamera(vcam::VirtualCameraBase* camera) { virtualCamera = camera; }

    // Keeps the mini-game handler, takes and disables its camera, then Init().
    void Initialize(engine::Component* handler);
    // Enables the step and starts it.
    void Activate();

    template <class T>
    T* GetMiniGameHandler() const {
        return dynamic_cast<T*>(miniGameHandler.get());
    }

  protected:
    BaseStepHandler() = default;

    virtual void Init() = 0;
    virtual void StepStarted() = 0;
    virtual void StepCompleted(bool isFail) = 0;

    // Ends the step; a step that is not playing ignores it (warned).
    void StepComplete(bool isFail);
};

}  // namespace Lumoworks::LevelSystem::MiniGame
