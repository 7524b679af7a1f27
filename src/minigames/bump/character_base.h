#pragma once
// A rider on a ball. When two riders touch, each pushes the other away with its own force
// (scaled by how fast it goes), both balls shake, and each remembers whom it touched last: that
// rider grows stronger if this one falls off.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "minigames/bump/character_state.h"
#include "physics/physics.h"
#include "tween/sequence.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Lumoworks::CameraSystem {
class CameraService;
}

namespace Lumoworks::MiniGames::Bump {

class BumpMiniGameHandler;
class CharacterSettings;

class CharacterBase : public engine::Component {
  public:
    static constexpr float kMaxForce = 800;
    // Radius of the push around the contact point.
    static constexpr float kPushRadius = 5;

    // Editor-set; the contact burst is optional.
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::Animator> anim;  // bools "Idle", "Run", trigger "Win"
    engine::TemplateRef collisionParticlePrefab;
    engine::Ref<CharacterBase> targetCharacter;
    engine::Ref<CharacterBase> collisionCharacter;
    engine::Ref<engine::GameObject> rayTarget;
    float rayLenght = 0;
    int groundLayerForRaycast = 0;  // layer mask

    CharacterState characterState = CharacterState::Idle;
    float moveSpeed = 10;
    float currentSpeed = 0;
    float ballRotateSpeed = 0;
    float strengthenValue = 0;
    float rotateSpeed = 0;
    engine::Quaternion toRotation;
    engine::Ref<BumpMiniGameHandler> bumpMiniGameHandler;
    tween::Sequence collisionEffectSequence;
    engine::Vector3 calculateForce;  // the last contact point
    engine::RaycastHit hit;          // the last ground hit

    // The body on the rider's own object.
    engine::Rigidbody* rb();
    float ForceValue() const { return forceValue; }
    // Kept within [0, kMaxForce].
    void SetForceValue(float value);
    // Null without a camera service.
    CameraSystem::CameraService* cameraService();

    virtual void Init(BumpMiniGameHandler* handler, const CharacterSettings& settings,
                      engine::Color setBallColor) = 0;
    virtual void StartMove() = 0;
    // Itself as the target leaves it without one.
    virtual void SetFollowTarget(CharacterBase* target);
    virtual void MoveAndRotate(engine::Vector3 dragDelta) = 0;
    virtual void Stop() = 0;
    // Adds strengthenValue to the force.
    virtual void Strengthen();
    virtual void Dead() = 0;
    virtual void Success() = 0;
    // Shakes the ball away from the last contact point.
    virtual void CollisionEffect();
    virtual void Respawn() = 0;
    // Casts from rayTarget along the direction (in rayTarget's space) against the ground; the hit
    // goes to `hit`.
    virtual bool RayDetectControl(engine::Vector3 direction);

    void OnCollisionEnter(const engine::Collision& collision) override;

  protected:
    bool IsOver() const {
        return characterState == CharacterState::Dead || characterState == CharacterState::Success;
    }
    // Shared by both kinds of rider: the handler, the copied tuning, the force and the colour.
    void TakeSettings(BumpMiniGameHandler* handler, const CharacterSettings& settings,
                      engine::Color setBallColor);
    // Spins the ball by the drag and shows the run.
    void RollBall(engine::Vector3 dragDelta);
    void SetAnimatorBool(const char* name, bool value);
    void SetAnimatorTrigger(const char* name);
    // Turns over a second to the main camera, at height 0.
    void TurnToCamera();
    // After the contact's pushes and shakes, before its burst.
    virtual void OnBump() {}

    float forceValue = 0;

  private:
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<CameraSystem::CameraService> _cameraService;
};

}  // namespace Lumoworks::MiniGames::Bump
