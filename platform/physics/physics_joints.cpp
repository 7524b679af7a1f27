// The joints' side of the physics world: their constraints follow their bodies in and out of the
// simulation.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "physics/ball_joint.h"
#include "physics/physics_world.h"

namespace engine::detail {

namespace {

// The joint's frame in the world: at the anchor, x along the twist axis, y along the swing axis.
btTransform JointFrame(const BallJoint& joint) {
    const Transform* t = joint.transform();
    Vector3 x = t->TransformDirection(joint.axis()).normalized();
    Vector3 swing = t->TransformDirection(joint.swingAxis());
    Vector3 y = (swing - x * Vector3::Dot(swing, x)).normalized();
    Vector3 z = Vector3::Cross(x, y);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBt(t->TransformPoint(joint.anchor())));
}

btTransform BodyPose(const Rigidbody& body) {
    const Transform* t = body.transform();
    return ToBt(t->position(), t->rotation());
}

}  // namespace

void PhysicsWorld::Register(BallJoint* joint) {
    auto entry = std::make_unique<JointEntry>();
    entry->joint = joint;
    joint->entry_ = entry.get();
    joints_.push_back(std::move(entry));
}

void PhysicsWorld::Unregister(BallJoint* joint) {
    JointEntry* j = joint->entry_;
    if (!j) return;
    RemoveConstraint(*j);
    std::erase_if(joints_, [&](const std::unique_ptr<JointEntry>& p) { return p.get() == j; });
    joint->entry_ = nullptr;
}

void PhysicsWorld::JointChanged(BallJoint* joint, bool reform) {
    JointEntry* j = joint->entry_;
    if (!j) return;
    RemoveConstraint(*j);
    if (reform) j->formed = false;
}

int PhysicsWorld::jointCount() const {
    return static_cast<int>(std::count_if(
        joints_.begin(), joints_.end(),
        [](const std::unique_ptr<JointEntry>& j) { return j->constraint != nullptr; }));
}

void PhysicsWorld::SyncJoints() {
    for (auto& j : joints_) {
        // A body or joint destroyed in a fixed step lets go in the next one.
        Rigidbody* own = j->joint->alive() ? j->joint->GetComponent<Rigidbody>() : nullptr;
        Rigidbody* connected = j->joint->connectedBody();
        BodyEntry* a = own ? own->entry_ : nullptr;
        BodyEntry* b = connected ? connected->entry_ : nullptr;
        bool holds = a && b && a != b && a->inWorld && b->inWorld;
        if (j->constraint && (!holds || j->bodyA != a || j->bodyB != b)) RemoveConstraint(*j);
        if (holds && !j->constraint) AddConstraint(*j, *a, *b);
    }
}

void PhysicsWorld::AddConstraint(JointEntry& j, BodyEntry& a, BodyEntry& b) {
    if (!j.formed || j.bodyA != &a || j.bodyB != &b) {
        btTransform frame = JointFrame(*j.joint);
        j.frameA = BodyPose(*a.rigidbody).inverse() * frame;
        j.frameB = BodyPose(*b.rigidbody).inverse() * frame;
        j.bodyA = &a;
        j.bodyB = &b;
        j.formed = true;
    }
    // Bullet's first swing span turns the twist axis about the frame's z, the second about y.
    j.constraint = std::make_unique<btConeTwistConstraint>(*a.body, *b.body, j.frameA, j.frameB);
    const BallJoint& joint = *j.joint;
    j.constraint->setLimit(Mathf::Deg2Rad * joint.swing2Limit(), Mathf::Deg2Rad * joint.swing1Limit(),
                           Mathf::Deg2Rad * joint.twistLimit());
    dynamics_->addConstraint(j.constraint.get(), true);
}

void PhysicsWorld::RemoveConstraint(JointEntry& j) {
    if (!j.constraint) return;
    dynamics_->removeConstraint(j.constraint.get());
    j.constraint.reset();
}

void PhysicsWorld::ReleaseJoints(const BodyEntry& body) {
    for (auto& j : joints_)
        if (j->constraint && (j->bodyA == &body || j->bodyB == &body)) RemoveConstraint(*j);
}

void PhysicsWorld::ForgetJoints(const BodyEntry& body) {
    for (auto& j : joints_)
        if (j->bodyA == &body || j->bodyB == &body) {
            j->formed = false;
            j->bodyA = j->bodyB = nullptr;
        }
}

}  // namespace engine::detail
