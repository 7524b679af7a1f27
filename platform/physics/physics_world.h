#pragma once
// The simulation behind the physics components: a dynamics world (rigid bodies, and the colliders
// without a body as kinematic objects moved by their transforms) and a query world that holds one
// object per collider (ray casts, overlaps, sweeps and the pair scan for the hooks).

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "physics/collider_shape.h"
#include "physics/contact_events.h"
#include "physics/rigidbody.h"

namespace engine {
class BallJoint;
class CharacterController;
}

namespace engine::detail {

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;  // the collider, when it is one
    bool mesh = false;                          // a mesh collider
    BuiltShape shape;
    ShapeAnchor anchor;  // of the built shape
    // The shape's world pose as of the transform's pose version, while poseKnown.
    ShapePose pose;
    uint32_t poseVersion = 0;
    bool poseKnown = false;
    Vector3 builtScale;
    bool builtHull = false;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionObject> proxy;  // in the query world
    bool proxyActive = false;                  // a trigger's: looks for its pairs
    bool proxyMoved = true;                    // since the last pair scan
    uint32_t proxyVersion = 0;                 // the transform's pose version it was placed at
    std::unique_ptr<btRigidBody> solid;        // in the dynamics world, standing alone
    uint32_t solidVersion = 0;                 // the same for the solid
    BodyEntry* body = nullptr;                 // the body it belongs to
    bool part = false;                         // one of the body's shapes
    int layer = 0;
    // What the last reconcile saw: it has nothing to do while these stay the same.
    bool reconciled = false;
    bool reconciledTrigger = false;
    uint32_t reconciledVersion = 0;  // the transform's pose version
    uint32_t reconciledBodies = 0;   // the world's bodies version
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;  // the shape while it has no colliders
    std::vector<ColliderEntry*> parts;
    std::vector<btTransform> partPoses;
    // The pose versions partPoses were computed at: the parts' transforms', and the body's.
    std::vector<uint32_t> partVersions;
    uint32_t partsBodyVersion = 0;
    // A kinematic body placed at its transform's pose as of this version, while placed.
    bool placed = false;
    uint32_t placedVersion = 0;
    bool rebuild = true;  // parts or their shapes changed
    bool inWorld = false;
    bool kinematicInWorld = false;
    uint32_t layerBits = 0;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    Vector3 readPosition;  // the transform's pose when last synced
    Quaternion readRotation;
    Vector3 velocityBeforeStep;
};

// A joint's constraint, in the dynamics world while both its bodies are.
struct JointEntry {
    BallJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    // The bodies and frames (in each body's space) it formed with, while formed.
    bool formed = false;
    BodyEntry* bodyA = nullptr;
    BodyEntry* bodyB = nullptr;
    btTransform frameA;
    btTransform frameB;
};

class PhysicsWorld {
  public:
    // The world's physics, made on first use; it steps in the fixed steps while it lives.
    static PhysicsWorld& Get();
    // The world's physics when it exists.
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Register(Collider* collider);
    // With hooks, the pairs it was in raise their exits.
    void Unregister(Collider* collider, bool hooks = true);
    void ShapeChanged(Collider* collider);
    void Register(Rigidbody* rigidbody);
    void Unregister(Rigidbody* rigidbody);
    // Mass, kinematic flag or constraints changed.
    void BodyChanged(Rigidbody* rigidbody);
    void Register(BallJoint* joint);
    void Unregister(BallJoint* joint);
    // Its settings changed: it takes them in the next step, forming again when reform is set.
    void JointChanged(BallJoint* joint, bool reform);

    // Builds the shapes and query objects of new or changed colliders.
    void PrepareQueries();
    // Every query object takes its collider's pose from the transform.
    void SyncProxies();
    // One collider's query object takes its pose now.
    void SyncProxy(ColliderEntry& entry);
    btCollisionWorld& queries() { return *queries_; }
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    static ColliderEntry* EntryOf(const btCollisionObject* proxy);
    // The collider's entry while the world holds it.
    static ColliderEntry* EntryOf(const Collider& collider) { return collider.entry_; }
    // Whether the collider belongs to the controller's own object or its children.
    static bool InOwnHierarchy(const Collider& controller, const Collider& other);

    // One fixed step of dt seconds, with its hooks.
    void Step(float dt);

    // Colliders and rigidbodies the world holds.
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    // Joints holding their bodies together in the simulation.
    int jointCount() const;

  private:
    void Reconcile();
    void ReconcileCollider(ColliderEntry& entry);
    void RebuildBody(BodyEntry& body);
    void AddBody(BodyEntry& body);
    void RemoveBody(BodyEntry& body);
    void AddSolid(ColliderEntry& entry);
    void RemoveSolid(ColliderEntry& entry);
    void AddProxy(ColliderEntry& entry);
    void RemoveProxy(ColliderEntry& entry);
    void BuildEntryShape(ColliderEntry& entry, bool hull);
    // Every joint whose bodies are both in the simulation holds them; the others let go.
    void SyncJoints();
    void AddConstraint(JointEntry& joint, BodyEntry& a, BodyEntry& b);
    void RemoveConstraint(JointEntry& joint);
    // The joints holding the body let go (before it leaves the simulation).
    void ReleaseJoints(const BodyEntry& body);
    // The joints formed with the body form again when it comes back (it is going).
    void ForgetJoints(const BodyEntry& body);
    void ApplyBodySettings(BodyEntry& body);
    // Takes the body's shapes away (they are changing) until it is rebuilt.
    void DropParts(BodyEntry& body);
    void PreStep(float dt);
    void PostStep();
    // The touching pairs of the step into found_.
    void ScanPairs();
    BodyEntry* FindBody(const Collider& collider) const;
    // The collider a dynamics object's contact point is on (its child shape for a body).
    static ColliderEntry* ColliderAt(const btCollisionObject* object, int child);
    // The shape's world pose, computed again only after its transform moved.
    static const ShapePose& PoseOf(ColliderEntry& entry);

    std::unique_ptr<btDefaultCollisionConfiguration> dynamicsConfig_;
    std::unique_ptr<btCollisionDispatcher> dynamicsDispatcher_;
    std::unique_ptr<btDbvtBroadphase> dynamicsBroadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btDefaultCollisionConfiguration> queryConfig_;
    std::unique_ptr<btCollisionDispatcher> queryDispatcher_;
    std::unique_ptr<btNullPairCache> queryPairs_;
    std::unique_ptr<btDbvtBroadphase> queryBroadphase_;
    std::unique_ptr<btCollisionWorld> queries_;

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // in registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies_;         // the same
    std::vector<std::unique_ptr<JointEntry>> joints_;        // the same
    // The registered bodies each object holds: the objects FindBody looks at.
    std::unordered_map<const GameObject*, std::vector<BodyEntry*>> bodyObjects_;
    bool pending_ = false;  // colliders wait for their shapes or query objects
    // Changes when a body comes, goes or changes: the colliders look for their bodies again.
    uint32_t bodiesVersion_ = 0;
    // Trigger pairs touching at the last scan (the two instance ids, sorted): pairs whose
    // colliders have not moved since need no new test.
    std::vector<uint64_t> touchingTriggers_;
    std::vector<uint64_t> touchingNow_;  // being filled by the scan
    std::vector<ColliderEntry*> overlapping_;  // what overlaps the trigger being scanned
    // Buffers of the step, kept for the next one.
    struct Writer {
        int depth;
        size_t order;
        BodyEntry* body;
    };
    std::vector<Writer> writers_;
    struct PairImpulse {
        const btCollisionObject* a;
        const btCollisionObject* b;
        int order;  // of the manifold
        btVector3 sum;
    };
    std::vector<PairImpulse> impulses_;
    // A manifold point of a pair of colliders (a the lower id).
    struct ContactRef {
        uint64_t key;  // the two instance ids
        int manifold;
        int point;
        ColliderEntry* a;
        ColliderEntry* b;
        bool swapped;  // a is the manifold's second object
    };
    std::vector<ContactRef> contactRefs_;
    FoundPairs found_;
    int matrixVersion_ = -1;
    ContactEvents events_;
    int stepHandler_ = 0;
};

}  // namespace engine::detail
