#pragma once
// A runner of the race: runs along its forward direction at a tweened speed, freezes, steers
// toward +z, shows a warning over its head near the end of green light, and dies into its
// ragdoll when shot. Dead and finished runners ignore every further order.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/red_light_green_light/character_state.h"
#include "tasks/task.h"
#include "tween/sequence.h"

namespace engine {
class Animator;
class CharacterController;
class GameObject;
class ParticleSystem;
class SkinnedMeshRenderer;
class TextMesh;
}  // namespace engine

namespace Lumoworks::MiniGames {
class RagdollHandler;
}

namespace vcam {
class VirtualCameraBase;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class RedLightGreenLightMiniGameHandler;

// The camera of the won state, which finished runners turn to; null without a camera service.
vcam::VirtualCameraBase* WonCamera();

class CharacterBase : public engine::Component {
  public:
    // Degrees per second, and the full running speed in units per second.
    float rotateSpeed = 500;
    float movementSpeed = 7;
    // Editor-set; the warning icon is optional.
    engine::Ref<engine::ParticleSystem> deadParticle;
    engine::Ref<engine::SkinnedMeshRenderer> baseMesh;  // material 1 is the outfit
    engine::Ref<engine::TextMesh> numberHolder;
    engine::Ref<engine::GameObject> warningImage;

    engine::Ref<RedLightGreenLightMiniGameHandler> redLightGreenLightMiniGameHandler;
    CharacterState characterState = CharacterState::Idle;
    float characterSpeed = 0;

    virtual void Init(RedLightGreenLightMiniGameHandler* handler);
    // Runs up to the speed (the full speed for -1).
    virtual void Move(float speed);
    virtual void Rotate(engine::Vector2 movementDirection);
    virtual void Stop(bool triggerAnimator);
    // The arguments have no effect.
    virtual void Kill(engine::Vector3 position, bool addForceActive);
    virtual void Success(bool triggerStopAnim, bool willStop);
    virtual void SetNumberHolderText(int value);
    virtual void WarningImageShow();
    virtual void WarningImageHide(float delayTime);
    void ChangeOutfitColor(engine::Color targetColor);

    engine::CharacterController* CharacterController();
    RagdollHandler* GetRagdollHandler();
    engine::Animator* GetAnimator();

    void Awake() override;
    void Update() override;

  protected:
    bool IsOver() const {
        return characterState == CharacterState::Dead || characterState == CharacterState::Success;
    }
    // The finish: runs on for a moment, stops, turns to the won camera and dances.
    tasks::Task<> FinishRun();

    tween::Sequence moveSequence;
    tween::Sequence warningImageSequence;
    bool warningActive = false;
    engine::Color preColor;

  private:
    // Tweens the speed to the value, writing it to the animator as it goes.
    void TweenSpeed(float to, float duration);

    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<RagdollHandler> ragdollHandler;
    engine::Ref<engine::Animator> animator;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
