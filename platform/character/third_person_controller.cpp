/*
 * Moves a character each frame by combining a camera-relative walk with a vertical speed built up
 * by gravity. Update reads the input, lets Walk turn the object and return the horizontal
 * velocity, adds the fall and passes the sum to the character controller in one move. The grounded
 * state from that move steers the next frame.
 */
#include "character/third_person_controller.h"

#include <algorithm>
#include <cmath>

#include "character/character_input.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "physics/character_controller.h"
#include "physics/physics.h"

namespace character {

namespace {
// Kept on the ground while grounded, so that walking down a slope does not leave it.
constexpr float kGroundedSpeed = -2.0f;
// Limits the fall only; kept positive and negated where it is used.
constexpr float kTerminalSpeed = 53.0f;
// Inputs shorter than this stand still.
constexpr float kDeadInput = 1e-4f;
}  // namespace

void ThirdPersonController::Update() {
    auto* body = GetComponent<engine::CharacterController>();
    if (!body) {
        // Logged once per component, not every frame.
        if (!warnedMissing_)
            engine::Log::ErrorF("ThirdPersonController on '{}': no character controller", name());
        warnedMissing_ = true;
        return;
    }
    float deltaTime = engine::Time::deltaTime();
    if (!body->enabled() || deltaTime <= 0.0f) return;

    auto* input = GetComponent<CharacterInput>();
    engine::Vector2 move = input && input->enabled() ? input->move() : engine::Vector2::zero();
    engine::Vector3 velocity = Walk(move, deltaTime);

    // Only a falling speed is reset, so an upward one would survive. Without this, gravity would
    // pile up while standing and the character would drop at high speed off a ledge.
    if (grounded_ && verticalVelocity_ < 0.0f) verticalVelocity_ = kGroundedSpeed;
    verticalVelocity_ =
        std::max(verticalVelocity_ + engine::Physics::gravity().y * deltaTime, -kTerminalSpeed);
    velocity.y = verticalVelocity_;
    body->Move(velocity * deltaTime);
    grounded_ = body->isGrounded();
}

// Input (1, 0) with the camera at yaw 90 gives a target yaw of 90 + 90 = 180. Movement takes that
// direction at once, while the body turns towards it by at most rotationSpeed_ * deltaTime
// degrees.
engine::Vector3 ThirdPersonController::Walk(engine::Vector2 input, float deltaTime) {
    // Capped so that a diagonal (1, 1) is no faster than straight ahead; a half-length input walks
    // at half speed.
    float amount = std::min(input.magnitude(), 1.0f);
    if (amount < kDeadInput) return engine::Vector3::zero();
    engine::Camera* camera = engine::Camera::main();
    float heading = camera ? camera->transform()->eulerAngles().y : 0.0f;
    float targetYaw = std::atan2(input.x, input.y) * engine::Mathf::Rad2Deg + heading;
    float yaw = engine::Mathf::MoveTowardsAngle(transform()->eulerAngles().y, targetYaw,
                                                rotationSpeed_ * deltaTime);
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    return engine::Quaternion::Euler(0.0f, targetYaw, 0.0f) * engine::Vector3::forward() *
           (moveSpeed_ * amount);
}

}  // namespace character
