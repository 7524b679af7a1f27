#pragma once
// One mini-game of a chained level: runs its step children in hierarchy order; a failed step
// ends it, the last completed step completes it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "flow/base_step_handler.h"
#include "vcam/virtual_camera_base.h"

namespace Lumoworks::LevelSystem::MiniGame {

class BaseMiniGameHandler : public engine::Component {
  public:
    int miniGameId = 0;
    engine::Ref<vcam::VirtualCameraBase> virtualCamera;
    std::string headerText;
    engine::Vector2 headerTextPosition{0, 500};
    // Step index.
    engine::Event<int> OnStepStart;
    // Step index, failed.
    engine::Event<int, bool> OnStepComplete;
    // Mini-game id, failed.
    engine::Event<int, bool> OnMiniGameComplete;
    std::vector<engine::Ref<BaseStepHandler>> steps;
    engine::Ref<BaseStepHandler> currentStep;
    int stepIndex = 0;
    int stepCountInMiniGame = 0;
    engine::Ref<engine::Component> levelHandler;

    int MiniGameId() const { return miniGameId; }
    void SetMiniGameId(int id) { miniGameId = id; }
    const std::string& HeaderText() const { return headerText; }
    void SetHeaderText(std::string text) { headerText = std::move(text); }
    engine::Vector2 HeaderTextPosition() const { return headerTextPosition; }

    // Keeps the level handler, disables its own camera and fetches its steps: every step among
    // its children, all but the first disabled.
    virtual void Init(engine::Component* handler);
    void Activate();

    // The current step's camera when it has one, else its own.
    vcam::VirtualCameraBase* GetVirtualCamera() const;
    void SetVirtualCamera(vcam::VirtualCameraBase* camera) { virtualCamera = camera; }
    template <class T>
    T* GetLevelHandler() const {
        return dynamic_cast<T*>(levelHandler.get());
    }

  protected:
    BaseMiniGameHandler() = default;

    virtual void MiniGameStarted();
    virtual void MiniGameCompleted(bool isFail);

  private:
    void NextStep();
    void StepCompleted(bool isFail);

    engine::EventToken stepToken = 0;
};

}  // namespace Lumoworks::LevelSystem::MiniGame
