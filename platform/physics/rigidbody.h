#pragma once
// Rigid bodies: the colliders of a body's object and its children (down to the next body) move
// as one, simulated in the fixed step. A kinematic body follows its transform (or MovePosition)
// and pushes dynamic bodies; a dynamic body writes its pose back to its transform.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace detail {
struct BodyEntry;
class PhysicsWorld;
}  // namespace detail

enum class ForceMode {
    Force,          // mass x distance / time^2, over the next step
    Acceleration,   // distance / time^2, over the next step, whatever the mass
    Impulse,        // mass x distance / time, at once
    VelocityChange  // distance / time, at once, whatever the mass
};

enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Positive; other values are refused with a warning.
    void SetMass(float mass);
    // Linear damping: each step the velocity is divided by (1 + drag x step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Zero for a kinematic body.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // The body's pose; setting it teleports the body and its transform.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Moves the body there in the next physics step (a kinematic body sweeps, pushing what is in
    // its way; a dynamic one is placed there and keeps its velocity).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces do nothing on a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from the position (lowered by upwardsModifier for the direction, which lifts
    // bodies), of explosionForce at the centre falling off linearly to zero at the radius. The
    // distance is to the nearest point of the body's solid colliders (0 inside one; to the body's
    // position without colliders); the direction is from the centre to the body's position. A
    // radius of zero pushes with the full force at any distance.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  private:
    friend class detail::PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;         // kept while the body is not in the world
    Vector3 angularVelocity_;  // the same
    detail::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
