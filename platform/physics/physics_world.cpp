/*
 * Runs rigid body physics on two Bullet worlds: a dynamics world that simulates bodies and solid
 * colliders, and a query world with a proxy per collider, in which triggers are tested.
 * Registering or changing a component mostly marks work as pending; shapes, proxies and compounds
 * are built when a step or query next needs them. A step reconciles components with both worlds,
 * copies transforms in, simulates, writes poses back and then passes touching pairs to the events.
 * Version numbers on transforms, bodies and the layer matrix let stages skip what has not changed.
 * Collider entries own the shapes, so whatever uses a shape must let go of it before it is
 * replaced or freed.
 */
#include "physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "physics/ball_joint.h"
#include "physics/character_controller.h"
#include "physics/physics_settings.h"

namespace engine::detail {

namespace {

// What a dynamics object stands for (its user index).
constexpr int kBodyObject = 1;
// The index also tells which type the user pointer has, a BodyEntry or a ColliderEntry, so both
// are set before an object enters the dynamics world, whose filter reads them.
constexpr int kSolidObject = 2;
// Dynamics groups: moving bodies, and everything moved by transforms.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
// Gaps within which shapes count as touching: triggers, and contacts of bodies.
constexpr float kTriggerOffset = 0.01f;
// Contact points with a wider gap than this after the step are left out of the reported
// collisions.
constexpr float kContactOffset = 0.02f;
// Bullet's pools of contact manifolds and collision algorithms (it takes the heap beyond them).
// The busiest level (thirteen runners, shot ones lying as ragdolls) peaks at about 120 pairs,
// 100 manifolds and 220 algorithms in the dynamics world; the query world only holds the pair
// of one test at a time. Bullet's default of 4096 of each costs megabytes per world.
constexpr int kDynamicsPoolSize = 1024;
constexpr int kQueryPoolSize = 64;

std::unique_ptr<btDefaultCollisionConfiguration> CollisionConfiguration(int poolSize) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = poolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = poolSize;
    return std::make_unique<btDefaultCollisionConfiguration>(info);
}

// Layers index a 32-bit mask, so only 0 to 31 can be shifted or looked up.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Layer 3 gives 8. A layer out of range gives 0, which avoids an undefined shift and which the
// pair filter takes as meeting everything.
uint32_t LayerBit(int layer) {
    return ValidLayer(layer) ? 1u << layer : 0u;
}

// Only for objects of the dynamics world: whatever is not marked as a body is read as a
// ColliderEntry.
Transform* TransformOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject)
        return static_cast<BodyEntry*>(object->getUserPointer())->rigidbody->transform();
    return static_cast<ColliderEntry*>(object->getUserPointer())->collider->transform();
}

// A body answers with the union of its parts' layers, a solid with the one layer of its collider.
uint32_t LayerBitsOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject)
        return static_cast<BodyEntry*>(object->getUserPointer())->layerBits;
    return LayerBit(static_cast<ColliderEntry*>(object->getUserPointer())->layer);
}

// Bodies give null because a controller is never made part of a body; it is simulated as a solid
// of its own.
const CharacterController* ControllerOf(const btCollisionObject* object) {
    if (object->getUserIndex() != kSolidObject) return nullptr;
    return static_cast<ColliderEntry*>(object->getUserPointer())->controller;
}

// The layer matrix, and a controller never meets its own hierarchy.
struct DynamicsFilter : btOverlapFilterCallback {
    // Bullet asks when two boxes start to overlap and keeps the pair while they do, so a change of
    // layer or matrix takes effect only once the objects re-enter the world.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // A custom filter replaces Bullet's own test of groups and masks, so that test is repeated
        // here.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        uint32_t bits0 = LayerBitsOf(o0), bits1 = LayerBitsOf(o1);
        // An object without a valid layer meets everything. Otherwise one colliding pair of layers
        // is enough: with parts on layers 0 and 2 (bits 5) against layer 1 (bits 2), bit 1 of
        // collides[0] or collides[2] lets the whole body through.
        bool layers = bits0 == 0 || bits1 == 0;
        for (int layer = 0; layer < 32 && !layers; ++layer)
            if ((bits0 >> layer) & 1u) layers = (Settings().collides[layer] & bits1) != 0;
        if (!layers) return false;
        if (auto* cc = ControllerOf(o0); cc && TransformOf(o1)->IsChildOf(cc->transform()))
            return false;
        if (auto* cc = ControllerOf(o1); cc && TransformOf(o0)->IsChildOf(cc->transform()))
            return false;
        return true;
    }
};

// Linear damping per step so that the velocity is divided by (1 + drag x dt).
float DampingFor(float drag, float dt) {
    if (drag <= 0) return 0;
    // Bullet multiplies the velocity by (1 - damping) to the power dt, so the root 1/dt cancels
    // that power. Drag 2 at dt 0.02 should divide by 1.04; the damping is 1 - (1/1.04)^50, about
    // 0.86. dt must be positive, which Step ensures.
    return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// Bullet scales motion on each axis by its factor: 1 leaves it free, 0 freezes it. With only the y
// flag set in c the result is (1, 0, 1).
btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    auto free = [&](RigidbodyConstraints f) {
        return (c & f) == RigidbodyConstraints::None ? 1.0f : 0.0f;
    };
    return {free(x), free(y), free(z)};
}

// A root has depth 0 and its child 1; PostStep sorts by this to write parents first.
int Depth(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent())
        ++depth;
    return depth;
}

// The query objects a box query meets.
struct OverlapCollector : btBroadphaseAabbCallback {
    // Results are appended to the caller's vector, which must be empty beforehand and outlive the
    // query.
    explicit OverlapCollector(std::vector<ColliderEntry*>& out) : out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(
            PhysicsWorld::EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
    std::vector<ColliderEntry*>& out;
};

// Whether a pair comes within the threshold.
struct PairTest : btCollisionWorld::ContactResultCallback {
    // The threshold makes Bullet report points of shapes that are still apart, up to this gap,
    // instead of only overlapping ones.
    explicit PairTest(float threshold) { m_closestDistanceThreshold = threshold; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative for overlapping shapes, so both an overlap and a small enough
        // gap count.
        if (cp.getDistance() <= m_closestDistanceThreshold) touching = true;
        return 0;
    }
    bool touching = false;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return WorldContext::Get<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Existing() {
    return WorldContext::Find<PhysicsWorld>();
}

// The Bullet objects hold raw pointers to those passed to them, so each is built before the one
// that uses it and has to outlive it.
PhysicsWorld::PhysicsWorld() {
    dynamicsConfig_ = CollisionConfiguration(kDynamicsPoolSize);
    dynamicsDispatcher_ = std::make_unique<btCollisionDispatcher>(dynamicsConfig_.get());
    // Contacts start at the same gap for shapes of every size.
    dynamicsDispatcher_->setDispatcherFlags(0);
    dynamicsBroadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(
        dynamicsDispatcher_.get(), dynamicsBroadphase_.get(), solver_.get(), dynamicsConfig_.get());
    // PreStep gives each simulated body its own gravity or none, so the world itself applies
    // nothing.
    dynamics_->setGravity(btVector3(0, 0, 0));
    // Pairs are sorted before they are processed, so the outcome does not depend on the order in
    // which the pair cache happens to hold them.
    dynamics_->getDispatchInfo().m_deterministicOverlappingPairs = true;
    filter_ = std::make_unique<DynamicsFilter>();
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());

    queryConfig_ = CollisionConfiguration(kQueryPoolSize);
    queryDispatcher_ = std::make_unique<btCollisionDispatcher>(queryConfig_.get());
    // The query world keeps no pairs: the triggers look up what overlaps them in each step.
    queryPairs_ = std::make_unique<btNullPairCache>();
    queryBroadphase_ = std::make_unique<btDbvtBroadphase>(queryPairs_.get());
    // Deferring the pair search spares a tree walk at each insertion and move, whose pairs the
    // null cache would discard anyway.
    queryBroadphase_->m_deferedcollide = true;
    queries_ = std::make_unique<btCollisionWorld>(queryDispatcher_.get(), queryBroadphase_.get(),
                                                  queryConfig_.get());
    queries_->setForceUpdateAllAabbs(false);
    queries_->getDispatchInfo().m_deterministicOverlappingPairs = true;
    matrixVersion_ = Settings().matrixVersion;
    // The handler captures this, so it must be removed before the world goes away.
    stepHandler_ =
        World::AddPhaseHandler(Phase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

// The order matters: no step may start any more, then constraints go before the bodies they link,
// and all objects leave the Bullet worlds before the entries that own them are freed.
PhysicsWorld::~PhysicsWorld() {
    World::RemovePhaseHandler(stepHandler_);
    for (auto& j : joints_) {
        RemoveConstraint(*j);
        j->joint->entry_ = nullptr;
    }
    joints_.clear();
    for (auto& e : colliders_) {
        RemoveProxy(*e);
        RemoveSolid(*e);
        // With a null entry, a later Unregister or ShapeChanged of a collider that outlives this
        // world does nothing.
        e->collider->entry_ = nullptr;
    }
    for (auto& b : bodies_) {
        RemoveBody(*b);
        b->rigidbody->entry_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

// ---- registration ----

void PhysicsWorld::Register(Collider* collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    // Both casts are made once here, because reconciling and pair scanning ask for these kinds
    // again and again.
    entry->controller = dynamic_cast<CharacterController*>(collider);
    entry->mesh = dynamic_cast<MeshCollider*>(collider) != nullptr;
    entry->layer = collider->gameObject()->layer();
    collider->entry_ = entry.get();
    // Entries live on the heap, so the raw pointers held by the collider, Bullet and the bodies
    // stay valid when the vector grows or closes a gap.
    colliders_.push_back(std::move(entry));
    // No shape is built yet; the next PrepareQueries does it, so the collider can still be set up
    // without wasted builds.
    pending_ = true;
}

void PhysicsWorld::Unregister(Collider* collider, bool hooks) {
    ColliderEntry* e = collider->entry_;
    if (!e) return;
    // Its shape goes now: its body leaves the simulation until it is rebuilt.
    if (e->part) DropParts(*e->body);
    // Both objects point to the entry and to its shape, so they leave their worlds while these
    // still exist.
    RemoveProxy(*e);
    RemoveSolid(*e);
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
    // The entry stays alive until the method returns, although the list and the collider have
    // already let go of it when the events are told.
    std::unique_ptr<ColliderEntry> owned = std::move(*it);
    colliders_.erase(it);
    collider->entry_ = nullptr;
    if (hooks)
        events_.Remove(collider);
    else
        events_.Forget(collider);
}

// Only marks the shape, so several changes before the next query or step cost one rebuild.
// Colliders that are not registered are ignored.
void PhysicsWorld::ShapeChanged(Collider* collider) {
    if (!collider->entry_) return;
    collider->entry_->shapeDirty = true;
    pending_ = true;
}

// The body starts with the empty shape and outside the dynamics world; RebuildBody later gives it
// its parts and adds it.
void PhysicsWorld::Register(Rigidbody* rigidbody) {
    auto b = std::make_unique<BodyEntry>();
    b->rigidbody = rigidbody;
    b->empty = std::make_unique<btEmptyShape>();
    Transform* t = rigidbody->transform();
    // The pose is remembered as already read, so PreStep takes only a later change of the
    // transform for a move.
    b->readPosition = t->position();
    b->readRotation = t->rotation();
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody->mass(), nullptr, b->empty.get(),
                                                  btVector3(1, 1, 1));
    info.m_startWorldTransform = ToBt(b->readPosition, b->readRotation);
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserPointer(b.get());
    b->body->setUserIndex(kBodyObject);
    // Bodies never fall asleep, so changes of transform, gravity or neighbours take effect without
    // waking them.
    b->body->setActivationState(DISABLE_DEACTIVATION);
    // Without this flag Bullet would overwrite the body's gravity with the world's zero gravity
    // each time it is added.
    b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigidbody->entry_ = b.get();
    bodyObjects_[rigidbody->gameObject()].push_back(b.get());
    BodyEntry* raw = b.get();
    bodies_.push_back(std::move(b));
    // Colliders remember the version at which they last looked for their body; a new one makes
    // them all look again.
    ++bodiesVersion_;
    ApplyBodySettings(*raw);
    if (!rigidbody->isKinematic()) {
        // This follows ApplyBodySettings, which sets the factors. They keep frozen axes at rest:
        // velocity (1, 2, 3) with y frozen starts as (1, 0, 3).
        raw->body->setLinearVelocity(ToBt(rigidbody->velocity_) * raw->body->getLinearFactor());
        raw->body->setAngularVelocity(ToBt(rigidbody->angularVelocity_) *
                                      raw->body->getAngularFactor());
    }
}

void PhysicsWorld::Unregister(Rigidbody* rigidbody) {
    BodyEntry* b = rigidbody->entry_;
    if (!b) return;
    // The velocities go back to the component, from which Register restores them if it is
    // registered again.
    rigidbody->velocity_ = FromBt(b->body->getLinearVelocity());
    rigidbody->angularVelocity_ = FromBt(b->body->getAngularVelocity());
    RemoveBody(*b);
    ForgetJoints(*b);
    // A registered body is always in the list of its game object, so the lookup succeeds. Emptied
    // lists are erased, so FindBody stops only at objects that hold bodies.
    auto held = bodyObjects_.find(rigidbody->gameObject());
    std::erase(held->second, b);
    if (held->second.empty()) bodyObjects_.erase(held);
    for (auto& e : colliders_)
        if (e->body == b) {
            // The collider keeps its shape and proxy. The raised bodies version makes the next
            // step look for a body further up, or turn it into a solid.
            e->body = nullptr;
            e->part = false;
        }
    std::erase_if(bodies_, [&](const std::unique_ptr<BodyEntry>& p) { return p.get() == b; });
    rigidbody->entry_ = nullptr;
    ++bodiesVersion_;
}

void PhysicsWorld::BodyChanged(Rigidbody* rigidbody) {
    BodyEntry* b = rigidbody->entry_;
    if (!b) return;
    // Bullet fixes the groups when a body is added, so leaving and re-entering is what applies a
    // new kinematic state. A body that was outside stays there until RebuildBody adds it.
    bool wasInWorld = b->inWorld;
    RemoveBody(*b);
    ApplyBodySettings(*b);
    if (wasInWorld) AddBody(*b);
    // Mesh shapes may need their hull now; the next step rebuilds what changed.
    b->rebuild = true;
    ++bodiesVersion_;
}

// ---- the two worlds' objects ----

void PhysicsWorld::AddProxy(ColliderEntry& e) {
    e.proxy = std::make_unique<btCollisionObject>();
    e.proxy->setCollisionShape(e.shape.shape.get());
    e.proxy->setUserPointer(&e);
    // A new proxy counts as moved, so its trigger pairs are tested afresh rather than taken over
    // from the last step.
    e.proxyMoved = true;
    const ShapePose& pose = PoseOf(e);
    e.proxy->setWorldTransform(ToBt(pose.position, pose.rotation));
    // PoseOf has just refreshed poseVersion, so SyncProxy has nothing to do until the transform
    // changes again.
    e.proxyVersion = e.poseVersion;
    // Bullet computes the box from the current pose on insertion, so shape and transform are set
    // before this.
    queries_->addCollisionObject(e.proxy.get());
}

void PhysicsWorld::RemoveProxy(ColliderEntry& e) {
    if (!e.proxy) return;
    queries_->removeCollisionObject(e.proxy.get());
    e.proxy.reset();
}

void PhysicsWorld::AddSolid(ColliderEntry& e) {
    const ShapePose& pose = PoseOf(e);
    e.solidVersion = e.poseVersion;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, e.shape.shape.get());
    info.m_startWorldTransform = ToBt(pose.position, pose.rotation);
    e.solid = std::make_unique<btRigidBody>(info);
    // Mass 0 makes Bullet mark the body static. As a kinematic one it may be moved between steps,
    // and Bullet derives a velocity from the moves, which ScanPairs reads.
    e.solid->setCollisionFlags(
        (e.solid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
        btCollisionObject::CF_KINEMATIC_OBJECT);
    e.solid->setActivationState(DISABLE_DEACTIVATION);
    e.solid->setUserPointer(&e);
    e.solid->setUserIndex(kSolidObject);
    // Solids meet moving bodies only, not each other or kinematic bodies, as those are in the
    // static group too.
    dynamics_->addRigidBody(e.solid.get(), kStaticGroup, kDynamicGroup);
}

void PhysicsWorld::RemoveSolid(ColliderEntry& e) {
    if (!e.solid) return;
    dynamics_->removeRigidBody(e.solid.get());
    e.solid.reset();
}

void PhysicsWorld::AddBody(BodyEntry& b) {
    if (b.inWorld) return;
    bool kinematic = b.rigidbody->isKinematic();
    // A simulated body meets both groups, a kinematic one only simulated bodies. At least one side
    // of each pair can therefore be pushed.
    dynamics_->addRigidBody(b.body.get(), kinematic ? kStaticGroup : kDynamicGroup,
                            kinematic ? kDynamicGroup : (kDynamicGroup | kStaticGroup));
    b.inWorld = true;
}

// Joints are released before the test, so this also happens for a body that is already outside the
// world.
void PhysicsWorld::RemoveBody(BodyEntry& b) {
    ReleaseJoints(b);
    if (!b.inWorld) return;
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::ApplyBodySettings(BodyEntry& b) {
    Rigidbody* rb = b.rigidbody;
    btRigidBody* body = b.body.get();
    bool kinematic = rb->isKinematic();
    // Switching between kinematic and simulated stops the body; other changes of settings keep its
    // motion. Clearing placed makes PreStep write the pose of a kinematic body again.
    if (kinematic != b.kinematicInWorld) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        b.kinematicInWorld = kinematic;
        b.placed = false;
    }
    // The flags are read before setMassProps and written after it, because Bullet marks a body
    // static when its mass becomes 0.
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) {
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // A body without parts has no compound to measure and keeps the unit inertia, so it can
        // still turn.
        btVector3 inertia(1, 1, 1);
        if (!b.parts.empty()) b.compound->calculateLocalInertia(rb->mass(), inertia);
        body->setMassProps(rb->mass(), inertia);
        body->setCollisionFlags(flags);
    }
    // The world-space tensor is derived from the new local inertia and the rotation; without this
    // the old one would stay in use for now.
    body->updateInertiaTensor();
    RigidbodyConstraints c = rb->constraints();
    using RC = RigidbodyConstraints;
    body->setLinearFactor(
        Factors(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    body->setAngularFactor(
        Factors(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
}

void PhysicsWorld::BuildEntryShape(ColliderEntry& e, bool hull) {
    // Everything that uses the old shape lets go first: the proxy, the solid and the compound of
    // the body. Only then can e.shape be replaced.
    RemoveProxy(e);
    RemoveSolid(e);
    if (e.part) DropParts(*e.body);
    // Scale and hull choice are kept so that ReconcileCollider can tell when the shape is out of
    // date.
    e.builtScale = ScaleOf(*e.collider);
    e.builtHull = hull;
    e.shape = BuildShape(*e.collider, e.builtScale, hull);
    e.anchor = ShapeAnchorOf(*e.collider);
    // The anchor may differ although the transform has not changed, so the cached pose cannot be
    // trusted by its version alone.
    e.poseKnown = false;
    e.shapeDirty = false;
    // Forces a full pass of ReconcileCollider, which brings back the solid removed above.
    e.reconciled = false;
    AddProxy(e);
}

// Puts the body on its empty shape, so it never points to a freed compound, and keeps it out of
// the simulation until RebuildBody. The part flags of the colliders stay set, and from them
// RebuildBody gathers the parts again.
void PhysicsWorld::DropParts(BodyEntry& b) {
    RemoveBody(b);
    b.body->setCollisionShape(b.empty.get());
    b.compound.reset();
    b.parts.clear();
    b.partPoses.clear();
    b.partVersions.clear();
    b.rebuild = true;
}

void PhysicsWorld::RebuildBody(BodyEntry& b) {
    DropParts(b);
    b.layerBits = 0;
    for (auto& e : colliders_)
        if (e->part && e->body == &b) b.parts.push_back(e.get());
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    Transform* t = b.rigidbody->transform();
    // Child poses are relative to the body: with the body at x = 5 and a part at x = 7, both
    // unrotated, the child sits at x = 2.
    btTransform toBody = ToBt(t->position(), t->rotation()).inverse();
    b.partsBodyVersion = t->poseVersion();
    // Children are added in the order of b.parts and the pose lists run parallel to it, so a child
    // index from a contact finds its collider in ColliderAt.
    for (ColliderEntry* part : b.parts) {
        const ShapePose& pose = PoseOf(*part);
        btTransform local = toBody * ToBt(pose.position, pose.rotation);
        b.compound->addChildShape(local, part->shape.shape.get());
        b.partPoses.push_back(local);
        b.partVersions.push_back(part->poseVersion);
        b.layerBits |= LayerBit(part->layer);
    }
    if (b.parts.empty()) b.layerBits = LayerBit(b.rigidbody->gameObject()->layer());
    b.body->setCollisionShape(b.parts.empty() ? static_cast<btCollisionShape*>(b.empty.get())
                                              : b.compound.get());
    // The inertia comes from the compound, so this waits until the parts are in; it also precedes
    // AddBody, so the body enters with its final mass and flags.
    ApplyBodySettings(b);
    if (b.rigidbody->isKinematic()) {
        // A kinematic body starts where its transform is, without a sweep from its old pose.
        btTransform pose = ToBt(t->position(), t->rotation());
        b.body->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the difference between these two poses;
        // equal poses give none.
        b.body->setInterpolationWorldTransform(pose);
    }
    AddBody(b);
    b.rebuild = false;
}

// ---- reconciling the components with the worlds ----

BodyEntry* PhysicsWorld::FindBody(const Collider& collider) const {
    // The nearest body wins, starting with the collider's own object and going up through its
    // parents. Null means that the collider stands alone.
    for (Transform* t = collider.transform(); t; t = t->parent()) {
        auto held = bodyObjects_.find(t->gameObject());
        if (held == bodyObjects_.end()) continue;
        if (held->second.size() == 1) return held->second.front();
        // The first of its bodies in the order of its components.
        for (auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->entry_) return rb->entry_;
    }
    return nullptr;
}

// For a body, child indexes its parts. An index outside them, as with a body on its empty shape,
// gives null, and ScanPairs skips such contacts. A solid ignores child.
ColliderEntry* PhysicsWorld::ColliderAt(const btCollisionObject* object, int child) {
    if (object->getUserIndex() == kSolidObject)
        return static_cast<ColliderEntry*>(object->getUserPointer());
    auto* body = static_cast<BodyEntry*>(object->getUserPointer());
    if (child < 0 || child >= static_cast<int>(body->parts.size())) return nullptr;
    return body->parts[static_cast<size_t>(child)];
}

const ShapePose& PhysicsWorld::PoseOf(ColliderEntry& e) {
    const Transform* t = e.collider->transform();
    // After this call poseVersion equals the transform's version; callers copy it to record which
    // pose they have used.
    if (!e.poseKnown || e.poseVersion != t->poseVersion()) {
        e.pose = ShapePoseOf(*t, e.anchor);
        e.poseVersion = t->poseVersion();
        e.poseKnown = true;
    }
    return e.pose;
}

// Builds the shapes marked dirty and their proxies, so a query between steps finds new colliders
// too. With nothing pending it costs one test.
void PhysicsWorld::PrepareQueries() {
    if (!pending_) return;
    pending_ = false;
    for (auto& e : colliders_) {
        if (!e->shapeDirty) continue;
        BodyEntry* body = FindBody(*e->collider);
        bool trigger = e->collider->isTrigger();
        // Set before the proxy is built, so ReconcileCollider does not find a difference and build
        // it again.
        e->proxyActive = trigger;
        // A body moved by the simulation asks for the hull form of a mesh; kinematic bodies,
        // triggers and free colliders do without.
        bool hull = !trigger && body && !body->rigidbody->isKinematic();
        BuildEntryShape(*e, hull);
    }
}

// Decides what a collider is in the dynamics world. A trigger is nothing there, a plain collider
// under a body is part of that body's compound, and any other, controllers included, is a solid.
// The early return holds only while trigger flag, layer, pose version and set of bodies are all
// unchanged.
void PhysicsWorld::ReconcileCollider(ColliderEntry& e) {
    Collider* c = e.collider;
    bool trigger = c->isTrigger();
    int layer = c->gameObject()->layer();
    // The pose version also changes with the transform's place in the hierarchy.
    if (e.reconciled && trigger == e.reconciledTrigger && layer == e.layer &&
        e.reconciledVersion == c->transform()->poseVersion() &&
        e.reconciledBodies == bodiesVersion_)
        return;
    bool controller = e.controller != nullptr;
    BodyEntry* body = FindBody(*c);
    bool part = !trigger && !controller && body;
    bool hull = part && !body->rigidbody->isKinematic();
    Vector3 scale = ScaleOf(*c);
    // The shape is built for one scale, so any change of scale needs a new one. The hull choice
    // matters for meshes alone, for example when their body stops being kinematic.
    if (!(scale.x == e.builtScale.x && scale.y == e.builtScale.y && scale.z == e.builtScale.z) ||
        (e.mesh && hull != e.builtHull))
        BuildEntryShape(e, hull);
    bool layerChanged = layer != e.layer;
    e.layer = layer;

    // This uses the old e.body, so it comes before the assignment below; otherwise the old body
    // would keep a child that no longer belongs to it.
    if (e.part && (e.body != body || !part)) {
        DropParts(*e.body);
        e.part = false;
    }
    // A new layer also needs a rebuild, since the body's layer bits are gathered there and its
    // existing pairs were filtered with the old ones.
    if (part && (!e.part || layerChanged)) {
        body->rebuild = true;
        e.part = true;
    }
    e.body = body;
    bool solid = !trigger && !part;
    // On a change of layer the solid is removed and added again at once, so its pairs pass the
    // filter with the new layer.
    if (!solid || layerChanged) RemoveSolid(e);
    if (solid && !e.solid) AddSolid(e);

    if (trigger != e.proxyActive) {
        e.proxyActive = trigger;
        RemoveProxy(e);
        AddProxy(e);
    }
    e.reconciled = true;
    e.reconciledTrigger = trigger;
    e.reconciledVersion = c->transform()->poseVersion();
    e.reconciledBodies = bodiesVersion_;
}

// The order is fixed: shapes first, then the colliders, which decide whose part they are and mark
// bodies, then the marked bodies, which collect those parts and return to the world.
void PhysicsWorld::Reconcile() {
    PrepareQueries();
    if (matrixVersion_ != Settings().matrixVersion) {
        // The pairs of the old matrix go: everything re-enters the simulation.
        matrixVersion_ = Settings().matrixVersion;
        // Clearing reconciled makes the pass below create the solids again; rebuilding does the
        // same for the bodies.
        for (auto& e : colliders_) {
            RemoveSolid(*e);
            e->reconciled = false;
        }
        for (auto& b : bodies_)
            b->rebuild = true;
    }
    for (auto& e : colliders_)
        ReconcileCollider(*e);
    for (auto& b : bodies_)
        if (b->rebuild) RebuildBody(*b);
}

// ---- the step ----

void PhysicsWorld::PreStep(float dt) {
    btVector3 gravity = ToBt(Settings().gravity);
    for (auto& b : bodies_) {
        Rigidbody* rb = b->rigidbody;
        Transform* t = rb->transform();
        Vector3 tp = t->position();
        Quaternion tr = t->rotation();
        btRigidBody* body = b->body.get();
        uint32_t version = t->poseVersion();
        if (rb->isKinematic()) {
            // A requested move takes the place of the transform, separately for position and
            // rotation. Only the world pose is set, so Bullet sees the distance as motion and the
            // body pushes what it meets.
            bool moving = b->movePosition || b->moveRotation;
            if (moving || !b->placed || b->placedVersion != version)
                body->setWorldTransform(
                    ToBt(b->movePosition.value_or(tp), b->moveRotation.value_or(tr)));
            // After a requested move the pose is written again in the next step, even if the
            // transform's version were the same.
            b->placed = !moving;
            b->placedVersion = version;
        } else {
            // The transform is compared with the pose read after the last step, so any difference
            // was set from outside, be it on the transform itself or on a parent.
            bool moved = !(tp.x == b->readPosition.x && tp.y == b->readPosition.y &&
                           tp.z == b->readPosition.z && tr.x == b->readRotation.x &&
                           tr.y == b->readRotation.y && tr.z == b->readRotation.z &&
                           tr.w == b->readRotation.w);
            if (moved || b->movePosition || b->moveRotation) {
                // What was not moved comes from the body, not from the transform: a request for a
                // position alone keeps the simulated rotation. A request takes precedence over a
                // moved transform.
                const btTransform& now = body->getWorldTransform();
                Vector3 p = moved ? tp : FromBt(now.getOrigin());
                Quaternion r = moved ? tr : FromBt(now.getRotation());
                // This call also resets Bullet's interpolation pose and the inertia tensor; the
                // jump adds no velocity.
                body->setCenterOfMassTransform(
                    ToBt(b->movePosition.value_or(p), b->moveRotation.value_or(r)));
            }
            body->setGravity(rb->useGravity() ? gravity : btVector3(0, 0, 0));
            body->setDamping(DampingFor(rb->drag(), dt), DampingFor(rb->angularDrag(), dt));
            // The solver changes the velocity on impact, so ScanPairs needs this one to report how
            // fast two colliders met.
            b->velocityBeforeStep = FromBt(body->getLinearVelocity());
        }
        if (b->parts.empty()) continue;
        // Parts whose transforms, and the body's, have not moved keep their poses.
        bool bodyMoved = version != b->partsBodyVersion;
        b->partsBodyVersion = version;
        btTransform toBody;
        bool inverted = false;
        bool changed = false;
        for (size_t i = 0; i < b->parts.size(); ++i) {
            uint32_t partVersion = b->parts[i]->collider->transform()->poseVersion();
            if (!bodyMoved && partVersion == b->partVersions[i]) continue;
            const ShapePose& pose = PoseOf(*b->parts[i]);
            b->partVersions[i] = b->parts[i]->poseVersion;
            // The inverse is computed once, at the first part that needs it, and not at all when
            // nothing has moved.
            if (!inverted) toBody = ToBt(tp, tr).inverse();
            inverted = true;
            btTransform local = toBody * ToBt(pose.position, pose.rotation);
            // A part that moved along with its body may have the same local pose as before, and
            // then the compound stays as it is.
            if (local == b->partPoses[i]) continue;
            b->partPoses[i] = local;
            // With false the compound's box is not recomputed for each child; that happens once
            // after the loop.
            b->compound->updateChildTransform(static_cast<int>(i), local, false);
            changed = true;
        }
        if (changed) b->compound->recalculateLocalAabb();
    }
    for (auto& e : colliders_) {
        if (!e->solid) continue;
        const ShapePose& pose = PoseOf(*e);
        // An unchanged version means that Bullet already has this pose.
        if (e->poseVersion == e->solidVersion) continue;
        e->solidVersion = e->poseVersion;
        e->solid->setWorldTransform(ToBt(pose.position, pose.rotation));
    }
}

void PhysicsWorld::PostStep() {
    // Parents before children, in registration order within a depth.
    writers_.clear();
    // Kinematic bodies without a requested move are left out, as their pose came from the
    // transform in the first place.
    for (auto& b : bodies_)
        if (!b->rigidbody->isKinematic() || b->movePosition || b->moveRotation)
            writers_.push_back({Depth(b->rigidbody->transform()), writers_.size(), b.get()});
    std::sort(writers_.begin(), writers_.end(), [](const Writer& x, const Writer& y) {
        return x.depth != y.depth ? x.depth < y.depth : x.order < y.order;
    });
    // Writing a parent carries its children along, so a child written earlier would be moved off
    // its simulated pose.
    for (auto& [depth, order, b] : writers_) {
        const btTransform& w = b->body->getWorldTransform();
        Transform* t = b->rigidbody->transform();
        t->SetPosition(FromBt(w.getOrigin()));
        t->SetRotation(FromBt(w.getRotation()));
    }
    for (auto& b : bodies_) {
        b->movePosition.reset();
        b->moveRotation.reset();
        // Read back from the transform after all writes, since conversion through the parents can
        // round the values. With Bullet's own pose here, PreStep could take the rounding for a
        // move.
        b->readPosition = b->rigidbody->transform()->position();
        b->readRotation = b->rigidbody->transform()->rotation();
    }
    // The proxies follow before ScanPairs, so triggers are tested at the poses after the step.
    SyncProxies();
}

void PhysicsWorld::SyncProxy(ColliderEntry& e) {
    if (!e.proxy) return;
    const ShapePose& pose = PoseOf(e);
    if (e.poseVersion == e.proxyVersion) return;
    e.proxyVersion = e.poseVersion;
    btTransform t = ToBt(pose.position, pose.rotation);
    // A new version does not always mean a new pose. Leaving proxyMoved alone here lets ScanPairs
    // reuse a known touching pair.
    if (t == e.proxy->getWorldTransform()) return;
    e.proxy->setWorldTransform(t);
    e.proxyMoved = true;
    // The box query of ScanPairs reads the boxes in the tree, so a moved proxy must refresh its
    // own here.
    queries_->updateSingleAabb(e.proxy.get());
}

void PhysicsWorld::SyncProxies() {
    PrepareQueries();
    for (auto& e : colliders_)
        SyncProxy(*e);
}

// For proxies of the query world only: their user pointer is always a ColliderEntry, while that of
// a dynamics object may be a BodyEntry.
ColliderEntry* PhysicsWorld::EntryOf(const btCollisionObject* proxy) {
    return static_cast<ColliderEntry*>(proxy->getUserPointer());
}

bool PhysicsWorld::InOwnHierarchy(const Collider& controller, const Collider& other) {
    return other.transform()->IsChildOf(controller.transform());
}

// Fills found_ with the pairs touching after this step, collisions first and then triggers. In
// each pair a is the collider with the lower instance id.
void PhysicsWorld::ScanPairs() {
    // The impulses of each pair of simulated objects, summed over their manifolds in order.
    impulses_.clear();
    for (int i = 0; i < dynamicsDispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dynamicsDispatcher_->getManifoldByIndexInternal(i);
        btVector3 sum(0, 0, 0);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // The normal points from the second object to the first, so the sum is the push on the
            // first. Friction is not included.
            sum += p.m_normalWorldOnB * p.getAppliedImpulse();
        }
        impulses_.push_back({m->getBody0(), m->getBody1(), i, sum});
    }
    auto byPair = [](const PairImpulse& x, const PairImpulse& y) {
        // Addresses serve only to group and find pairs. Within a pair the manifold index decides,
        // so the floating-point sum is always taken in the same order.
        if (x.a != y.a) return std::less<>()(x.a, y.a);
        if (x.b != y.b) return std::less<>()(x.b, y.b);
        return x.order < y.order;
    };
    std::sort(impulses_.begin(), impulses_.end(), byPair);
    size_t kept = 0;
    // Merges neighbours of the same pair in place: entries P, P, Q become P with both sums, then
    // Q, and kept ends at 2.
    for (size_t i = 0; i < impulses_.size(); ++i) {
        if (kept > 0 && impulses_[kept - 1].a == impulses_[i].a &&
            impulses_[kept - 1].b == impulses_[i].b) {
            impulses_[kept - 1].sum += impulses_[i].sum;
            continue;
        }
        impulses_[kept] = impulses_[i];
        impulses_[kept].sum = btVector3(0, 0, 0) + impulses_[i].sum;  // a sum from zero: no -0
        ++kept;
    }
    impulses_.resize(kept);
    auto impulseOf = [&](const btCollisionObject* a, const btCollisionObject* b) {
        // Order -1 sorts before every manifold index, so the search lands on the pair's entry if
        // there is one.
        auto it =
            std::lower_bound(impulses_.begin(), impulses_.end(), PairImpulse{a, b, -1, {}}, byPair);
        return it != impulses_.end() && it->a == a && it->b == b ? &*it : nullptr;
    };
    auto simObject = [](const ColliderEntry* e) -> const btCollisionObject* {
        if (e->part) return e->body->body.get();
        return e->solid.get();
    };
    // A simulated body gives its velocity before the impact. Kinematic bodies and solids give the
    // one Bullet derived from their motion, and a collider with neither gives zero.
    auto velocity = [](const ColliderEntry* e) {
        if (e->part)
            return e->body->rigidbody->isKinematic() ? FromBt(e->body->body->getLinearVelocity())
                                                     : e->body->velocityBeforeStep;
        return e->solid ? FromBt(e->solid->getLinearVelocity()) : Vector3();
    };

    // Ids 1 and 2 give 0x0000000100000002. The cast to 32 bits keeps a negative id from spilling
    // its sign into the other half.
    auto keyOf = [](const Collider* a, const Collider* b) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(a->GetInstanceID())) << 32) |
               static_cast<uint32_t>(b->GetInstanceID());
    };
    // The pair (a the lower id) raises hooks at all.
    auto pairs = [](const ColliderEntry* ea, const ColliderEntry* eb) {
        const Collider* a = ea->collider;
        const Collider* b = eb->collider;
        if (!a->alive() || !b->alive()) return false;
        if (a->gameObject() == b->gameObject()) return false;
        if (ea->body && ea->body == eb->body) return false;
        CharacterController* ca = ea->controller;
        CharacterController* cb = eb->controller;
        if ((ca && InOwnHierarchy(*ca, *b)) || (cb && InOwnHierarchy(*cb, *a))) return false;
        // The dynamics filter judged whole bodies by their combined layers, and triggers never
        // went through it, so the two colliders' own layers are checked here.
        return Settings().LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
    };
    auto found = [&](ColliderEntry* ea, ColliderEntry* eb, bool trigger) -> FoundPair& {
        FoundPair& f = found_.Next();
        f.a = ea->collider;
        f.b = eb->collider;
        f.bodyA = ea->body ? ea->body->rigidbody : nullptr;
        f.bodyB = eb->body ? eb->body->rigidbody : nullptr;
        f.trigger = trigger;
        return f;
    };
    found_.clear();

    // Collisions: the points of the dynamics world's manifolds, at the poses after the step.
    contactRefs_.clear();
    for (int i = 0; i < dynamicsDispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dynamicsDispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderEntry* e0 = ColliderAt(m->getBody0(), p.m_index0);
            ColliderEntry* e1 = ColliderAt(m->getBody1(), p.m_index1);
            if (!e0 || !e1) continue;
            // Bullet's order of the two objects is unrelated to the ids; swapped records that the
            // normal has to be turned.
            bool swapped = e0->collider->GetInstanceID() > e1->collider->GetInstanceID();
            ColliderEntry* ea = swapped ? e1 : e0;
            ColliderEntry* eb = swapped ? e0 : e1;
            // One manifold can hold points of several colliders of a body, and one pair of
            // colliders can span several manifolds, so points are sorted by pair before they are
            // grouped.
            contactRefs_.push_back({keyOf(ea->collider, eb->collider), i, j, ea, eb, swapped});
        }
    }
    std::sort(contactRefs_.begin(), contactRefs_.end(),
              [](const ContactRef& x, const ContactRef& y) {
                  if (x.key != y.key) return x.key < y.key;
                  return x.manifold != y.manifold ? x.manifold < y.manifold : x.point < y.point;
              });
    // Each round takes the run of equal keys from first up to, not including, last: keys 7, 7, 9
    // give the runs [0, 2) and [2, 3).
    for (size_t first = 0, last = 0; first < contactRefs_.size(); first = last) {
        last = first + 1;
        while (last < contactRefs_.size() && contactRefs_[last].key == contactRefs_[first].key)
            ++last;
        ColliderEntry* ea = contactRefs_[first].a;
        ColliderEntry* eb = contactRefs_[first].b;
        if (!pairs(ea, eb)) continue;
        FoundPair& f = found(ea, eb, false);
        for (size_t r = first; r < last; ++r) {
            const ContactRef& ref = contactRefs_[r];
            btPersistentManifold* m = dynamicsDispatcher_->getManifoldByIndexInternal(ref.manifold);
            const btManifoldPoint& p = m->getContactPoint(ref.point);
            // The points stored relative to each object are placed at its pose after the step, so
            // the distance is the current one: positive for a gap, negative for a penetration.
            btVector3 onA = m->getBody0()->getWorldTransform() * p.m_localPointA;
            btVector3 onB = m->getBody1()->getWorldTransform() * p.m_localPointB;
            float distance = (onA - onB).dot(p.m_normalWorldOnB);
            if (distance > kContactOffset) continue;
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            // Bullet's normal points from its second object to its first; after this it always
            // points from b to a.
            if (ref.swapped) normal = -normal;
            f.contacts.push_back({FromBt((onA + onB) * 0.5f), normal, nullptr, nullptr, distance});
        }
        // All points have drifted apart, so the entry taken above is given back and the pair does
        // not count as touching.
        if (f.contacts.empty()) {
            found_.Drop();
            continue;
        }
        // Velocity of b as seen from a: with a falling at -3 onto a resting b, the y component is
        // +3.
        f.relativeVelocity = velocity(eb) - velocity(ea);
        const btCollisionObject* oa = simObject(ea);
        const btCollisionObject* ob = simObject(eb);
        // The sum may be stored under either order of the objects; in reverse it is the push on b,
        // hence the sign. It belongs to the two simulated objects, so several collider pairs of
        // the same two bodies report the same impulse.
        if (const PairImpulse* it = impulseOf(oa, ob))
            f.impulse = FromBt(it->sum);
        else if (const PairImpulse* back = impulseOf(ob, oa))
            f.impulse = -FromBt(back->sum);
    }

    // Triggers, which Bullet does not collide: the query objects whose boxes overlap an active
    // one's (a pair of active ones is taken from the one with the lower id).
    touchingNow_.clear();
    auto triggerPair = [&](ColliderEntry* ea, ColliderEntry* eb) {
        if (!ea->collider->isTrigger() && !eb->collider->isTrigger()) return;
        if (!pairs(ea, eb)) return;
        CharacterController* ca = ea->controller;
        CharacterController* cb = eb->controller;
        // A controller's skin adds to the gap at which it touches a trigger.
        float threshold = kTriggerOffset + (ca ? ca->skinWidth() : 0) + (cb ? cb->skinWidth() : 0);
        uint64_t key = keyOf(ea->collider, eb->collider);
        PairTest test(threshold);
        // A pair that touched in the last step and has not moved since still touches, which saves
        // the exact test. Pairs that did not touch are always tested.
        if (!ea->proxyMoved && !eb->proxyMoved &&
            std::binary_search(touchingTriggers_.begin(), touchingTriggers_.end(), key))
            test.touching = true;
        else
            queries_->contactPairTest(ea->proxy.get(), eb->proxy.get(), test);
        if (!test.touching) return;
        touchingNow_.push_back(key);
        found(ea, eb, true);
    };
    for (auto& active : colliders_) {
        if (!active->proxy || !active->proxyActive) continue;
        overlapping_.clear();
        OverlapCollector collector(overlapping_);
        // Takes the box the broadphase keeps in its tree, the same kind of box it is compared with
        // below.
        const btDbvtVolume& box =
            static_cast<btDbvtProxy*>(active->proxy->getBroadphaseHandle())->leaf->volume;
        queryBroadphase_->aabbTest(box.Mins(), box.Maxs(), collector);
        int activeId = active->collider->GetInstanceID();
        for (ColliderEntry* other : overlapping_) {
            if (other == active.get()) continue;
            int otherId = other->collider->GetInstanceID();
            // Of two triggers with ids 4 and 9, the round of 9 skips 4 and the round of 4 tests
            // the pair, so it is found once.
            if (other->proxyActive && otherId < activeId) continue;
            if (activeId < otherId)
                triggerPair(active.get(), other);
            else
                triggerPair(other, active.get());
        }
    }
    // The binary search of the next step needs the keys sorted; swapping the lists lets both keep
    // their memory.
    std::sort(touchingNow_.begin(), touchingNow_.end());
    std::swap(touchingTriggers_, touchingNow_);
    // The moves have been used up; whatever moves from now on counts for the next scan.
    for (auto& e : colliders_)
        e->proxyMoved = false;
}

void PhysicsWorld::Step(float dt) {
    // Damping and Bullet's kinematic velocities divide by dt, so an empty step is skipped
    // altogether.
    if (dt <= 0) return;
    Reconcile();
    SyncJoints();
    PreStep(dt);
    // With zero substeps Bullet simulates exactly one step of length dt, rather than saving up
    // time and dividing it into steps of its own.
    dynamics_->stepSimulation(dt, 0, dt);
    PostStep();
    ScanPairs();
    // The events come last, when transforms, proxies and found pairs are all at their state after
    // the step.
    events_.Update(found_.pairs());
}

}  // namespace engine::detail
