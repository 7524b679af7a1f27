#pragma once
// Walks a character through the engine's character controller on the same object, steered by
// the move input of the character input there: forward is the main camera's heading (its yaw
// only), the input's length (held to 1) scales the move speed, and the character turns towards
// where it walks. Gravity pulls it down while it is off the ground. Disabled, it neither moves
// nor falls; with its input disabled it stands (and still falls).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class CharacterController;
}

namespace character {

class ThirdPersonController : public engine::Component {
  public:
    // Units per second at full input.
    float moveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float speed) { moveSpeed_ = speed; }
    // Degrees per second of turning towards the walking direction.
    float rotationSpeed() const { return rotationSpeed_; }
    void SetRotationSpeed(float degreesPerSecond) { rotationSpeed_ = degreesPerSecond; }

    // Whether the last move ended on the ground.
    bool grounded() const { return grounded_; }
    // Up is positive; falling is negative.
    float verticalVelocity() const { return verticalVelocity_; }

    void Update() override;

  private:
    // The walking velocity (y = 0) for the input, turning the character towards it.
    engine::Vector3 Walk(engine::Vector2 input, float deltaTime);

    float moveSpeed_ = 4.0f;
    float rotationSpeed_ = 720.0f;
    bool grounded_ = false;
    float verticalVelocity_ = 0.0f;
    bool warnedMissing_ = false;
};

}  // namespace character
