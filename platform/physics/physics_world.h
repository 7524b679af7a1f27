#pragma once
// The simulation behind the physics components: a dynamics world (rigid bodies, and the colliders
// without a body as kinematic objects moved by their transforms) and a query world that holds one
// object per collider (ray casts, overlaps, sweeps and the pair scan for the hooks).

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "physics/collider_shape.h"
#include "physics/contact_events.h"
#include "physics/rigidbody.h"

namespace engine {
class CharacterController;
}

namespace engine::detail {

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;  // the collider, when it is one
    BuiltShape shape;
    Vector3 builtScale;
    bool builtHull = false;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionObject> proxy;  // in the query world
    bool proxyActive = false;                  // pairs with passive proxies too
    bool proxyMoved = true;                    // since the last pair scan
    std::unique_ptr<btRigidBody> solid;        // in the dynamics world, standing alone
    BodyEntry* body = nullptr;                 // the body it belongs to
    bool part = false;                         // one of the body's shapes
    int layer = 0;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;  // the shape while it has no colliders
    std::vector<ColliderEntry*> parts;
    std::vector<btTransform> partPoses;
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

    // Builds the shapes and query objects of new or changed colliders.
    void PrepareQueries();
    // Every query object takes its collider's pose from the transform.
    void SyncProxies();
    // One collider's query object takes its pose now.
    void SyncProxy(ColliderEntry& entry);
    btCollisionWorld& queries() { return *queries_; }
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
    void ApplyBodySettings(BodyEntry& body);
    // Takes the body's shapes away (they are changing) until it is rebuilt.
    void DropParts(BodyEntry& body);
    void PreStep(float dt);
    void PostStep();
    std::vector<FoundPair> ScanPairs();
    BodyEntry* FindBody(const Collider& collider) const;

    std::unique_ptr<btDefaultCollisionConfiguration> dynamicsConfig_;
    std::unique_ptr<btCollisionDispatcher> dynamicsDispatcher_;
    std::unique_ptr<btDbvtBroadphase> dynamicsBroadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btDefaultCollisionConfiguration> queryConfig_;
    std::unique_ptr<btCollisionDispatcher> queryDispatcher_;
    std::unique_ptr<btDbvtBroadphase> queryBroadphase_;
    std::unique_ptr<btCollisionWorld> queries_;

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // in registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies_;         // the same
    bool pending_ = false;  // colliders wait for their shapes or query objects
    // Trigger pairs touching at the last scan (the two instance ids): pairs whose colliders have
    // not moved since need no new test.
    std::unordered_set<uint64_t> touchingTriggers_;
    int matrixVersion_ = -1;
    ContactEvents events_;
    int stepHandler_ = 0;
};

}  // namespace engine::detail
