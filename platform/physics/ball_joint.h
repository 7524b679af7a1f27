#pragma once
// A ball-and-socket joint from its object's rigid body to the connected body: the anchor stays
// where it is on both bodies, and the connected body may turn away from the pose it had when the
// joint formed by the swing limits (around the swing axis, and around the axis at right angles to
// it and the twist axis) and twist about the twist axis by the twist limit, each way. The joint
// holds while both bodies and the joint are enabled and alive; it forms again, at the poses of
// that moment, when a body comes back. The jointed bodies do not collide with each other.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "physics/rigidbody.h"

namespace engine {

namespace detail {
struct JointEntry;
class PhysicsWorld;
}  // namespace detail

class BallJoint : public Component {
  public:
    ~BallJoint() override;

    // None: the joint holds nothing. Its own object's body is refused with a warning.
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // In the object's local space.
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    // The twist axis and the swing axis, in the object's local space; the swing axis is taken at
    // right angles to the twist axis. Zero or parallel axes are refused with a warning.
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis);
    Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(Vector3 swingAxis);
    // Degrees, from 0 to 180; other values are refused with a warning.
    float swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(float degrees);
    float swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(float degrees);
    float twistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);

  private:
    friend class detail::PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;
    bool UsableLimit(float degrees, const char* what) const;
    bool UsableAxes(Vector3 axis, Vector3 swingAxis) const;
    // The joint forms again from the poses (reform), or only takes its new limits.
    void Changed(bool reform);

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1, 0, 0};
    Vector3 swingAxis_{0, 1, 0};
    float swing1Limit_ = 45;
    float swing2Limit_ = 45;
    float twistLimit_ = 20;
    detail::JointEntry* entry_ = nullptr;
};

}  // namespace engine
