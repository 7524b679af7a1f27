/*
 * Holds a ball joint's settings and reports changes to the physics world. Enabling registers the
 * joint and disabling unregisters it. Each setter checks its input first and leaves the old value
 * in place on a bad one; a good one is stored and passed on through Changed.
 */
#include "physics/ball_joint.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "physics/physics_world.h"

namespace engine {

using detail::PhysicsWorld;

BallJoint::~BallJoint() {
    // Existing may return null, and then there is nothing to unregister from.
    if (entry_)
        if (auto* world = PhysicsWorld::Existing()) world->Unregister(this);
}

void BallJoint::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void BallJoint::OnDisable() {
    if (auto* world = PhysicsWorld::Existing()) world->Unregister(this);
}

void BallJoint::Changed(bool reform) {
    // Without an entry the new value just stays in its field.
    if (entry_) PhysicsWorld::Get().JointChanged(this, reform);
}

void BallJoint::SetConnectedBody(Rigidbody* body) {
    // Null passes this test and clears the connection.
    if (body && body->gameObject() == gameObject()) {
        Log::WarningF("BallJoint on '{}': cannot connect its own object's body; unchanged",
                      name());
        return;
    }
    connectedBody_ = body;
    Changed(true);
}

void BallJoint::SetAnchor(Vector3 anchor) {
    if (!(std::isfinite(anchor.x) && std::isfinite(anchor.y) && std::isfinite(anchor.z))) {
        Log::WarningF("BallJoint on '{}': the anchor must be finite; unchanged", name());
        return;
    }
    anchor_ = anchor;
    Changed(true);
}

bool BallJoint::UsableAxes(Vector3 axis, Vector3 swingAxis) const {
    // For unit axes this is the squared sine of their angle, so they must be more than about 0.006
    // degrees from parallel. Very short axes fail as well: two of length 0.005 at right angles
    // give about 6e-10.
    if (Vector3::Cross(axis, swingAxis).sqrMagnitude() > 1e-8f) return true;
    Log::WarningF("BallJoint on '{}': the twist and swing axes must be non-zero and not parallel; "
                  "unchanged",
                  name());
    return false;
}

void BallJoint::SetAxis(Vector3 axis) {
    // Tested against the current swing axis. From the defaults, turning the twist axis to y is
    // refused until the swing axis has left y.
    if (!UsableAxes(axis, swingAxis_)) return;
    axis_ = axis;
    Changed(true);
}

void BallJoint::SetSwingAxis(Vector3 swingAxis) {
    if (!UsableAxes(axis_, swingAxis)) return;
    swingAxis_ = swingAxis;
    Changed(true);
}

bool BallJoint::UsableLimit(float degrees, const char* what) const {
    // NaN fails both comparisons and is refused too.
    if (degrees >= 0 && degrees <= 180) return true;
    Log::WarningF("BallJoint on '{}': the {} limit must be from 0 to 180 degrees (got {}); "
                  "unchanged",
                  name(), what, degrees);
    return false;
}

void BallJoint::SetSwing1Limit(float degrees) {
    if (!UsableLimit(degrees, "swing 1")) return;
    swing1Limit_ = degrees;
    // A limit does not touch the pose the joint formed at, so it need not form again.
    Changed(false);
}

void BallJoint::SetSwing2Limit(float degrees) {
    if (!UsableLimit(degrees, "swing 2")) return;
    swing2Limit_ = degrees;
    Changed(false);
}

void BallJoint::SetTwistLimit(float degrees) {
    if (!UsableLimit(degrees, "twist")) return;
    twistLimit_ = degrees;
    Changed(false);
}

}  // namespace engine
