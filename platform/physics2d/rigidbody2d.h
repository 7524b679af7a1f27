#pragma once
// A dynamic 2D body in the world's x/y plane, simulated in the fixed step: the polygon colliders
// of its object and its children are its shapes, and it writes its pose back to its transform.
// Moving the transform by code places the body there at the next step.

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

namespace detail {
class Physics2DWorld;
}

class Rigidbody2D : public Component {
  public:
    ~Rigidbody2D() override;

    float mass() const { return mass_; }
    // Positive; other values are refused with a warning. The shapes share it by their areas.
    void SetMass(float mass);

    Vector2 position() const;
    // Teleports the body and its transform.
    void SetPosition(Vector2 position);
    Vector2 velocity() const;
    // A velocity that is not finite is refused with a warning; so is such a force.
    void SetVelocity(Vector2 velocity);

    // A force (mass x distance / time^2) at the centre of mass over the next step; nothing while
    // the body is not simulated.
    void AddForce(Vector2 force);

  private:
    friend class detail::Physics2DWorld;
    void OnEnable() override;
    void OnDisable() override;

    float mass_ = 1.0f;
    Vector2 velocity_;  // kept while the body is not simulated
    b2Body* body_ = nullptr;
};

}  // namespace engine
