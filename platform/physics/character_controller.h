#pragma once
// An upright capsule moved by displacements: it slides along what it touches, climbs steps up to
// stepOffset and walkable slopes up to slopeLimit, keeps skinWidth away from other colliders and
// rides the floor it stands on when that floor moves. It pushes nothing; rigid bodies bump into
// it like into a kinematic body. Colliders of its own object and children are not in its way.

#include "physics/collider.h"

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) != CollisionFlags::None;
}

class CharacterController : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, the caps included.
    float height() const { return height_; }
    void SetHeight(float height);
    // Steepest walkable slope, in degrees.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);

    // Moves by the displacement at once (its transform with it); what it touched on the way.
    // A disabled controller does not move.
    CollisionFlags Move(Vector3 motion);
    // Moves at the speed (its y ignored) for this frame, falling under gravity; isGrounded after.
    bool SimpleMove(Vector3 speed);

    // Touched something below in the last move.
    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The last move's displacement over the frame time.
    Vector3 velocity() const { return velocity_; }

    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;

    // The collider stood on after the last move and its pose then, to ride it when it moves.
    Ref<Collider> ground_;
    Vector3 groundPosition_;
    Quaternion groundRotation_;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0;  // SimpleMove's vertical speed
    bool warnedDisabled_ = false;
};

}  // namespace engine
