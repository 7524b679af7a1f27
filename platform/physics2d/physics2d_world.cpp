/*
 * Runs a Box2D world in the fixed step and keeps it matched with the transforms. Registering or
 * removing a body or collider mostly just sets dirty_; the next step then rebuilds the fixtures of
 * all colliders and the masses of all bodies. Each step reads poses moved from outside, rebuilds
 * if needed, simulates, and writes the results back. The components hold raw pointers to Box2D
 * objects that this world owns, so whatever destroys such an object must also clear the pointers
 * to it.
 */
#include "physics2d/physics2d_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "physics2d/polygon_collider2d.h"
#include "physics2d/polygon_triangulation.h"
#include "physics2d/rigidbody2d.h"

namespace engine::detail {

namespace {

// Degrees per radian: transforms give angles in degrees, Box2D works in radians.
constexpr float kDegrees = 57.29578f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Farther out than this a shape is left out: Box2D's sums would overflow.
constexpr float kMaxCoordinate = 1e5f;

// Box2D takes only triangles whose corners stay apart and that have an area.
bool Usable(const b2Vec2 (&corners)[3]) {
    // Written as a negated "within range" so that a NaN coordinate, for which each comparison is
    // false, is refused too.
    for (const b2Vec2& corner : corners)
        if (!(std::abs(corner.x) <= kMaxCoordinate && std::abs(corner.y) <= kMaxCoordinate))
            return false;
    for (int i = 0; i < 3; ++i)
        if (b2DistanceSquared(corners[i], corners[(i + 1) % 3]) < b2_linearSlop * b2_linearSlop)
            return false;
    // The cross product is twice the signed area, positive only for counter-clockwise corners. (0,
    // 0), (1, 0), (0, 1) gives 1 and passes; the same corners in reverse give -1 and do not.
    return b2Cross(corners[1] - corners[0], corners[2] - corners[0]) >
           b2_linearSlop * b2_linearSlop;
}

}  // namespace

Physics2DWorld& Physics2DWorld::Get() {
    return WorldContext::Get<Physics2DWorld>();
}

Physics2DWorld* Physics2DWorld::Existing() {
    return WorldContext::Find<Physics2DWorld>();
}

Physics2DWorld::Physics2DWorld() : world_(b2Vec2(0.0f, -9.81f)) {
    // The handler captures this, so it must be removed before the world goes; the destructor does
    // that first.
    stepHandler_ =
        World::AddPhaseHandler(Phase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

Physics2DWorld::~Physics2DWorld() {
    World::RemovePhaseHandler(stepHandler_);
    // The Box2D world frees its bodies and shapes with it.
    for (auto& placed : bodies_)
        placed.body->body_ = nullptr;
    // Components can outlive this world. With their pointers cleared, a later Unregister of a body
    // returns at its first check instead of touching freed memory.
    for (auto* collider : colliders_) {
        collider->fixtures_.clear();
        collider->ownBody_ = nullptr;
        collider->attached_ = nullptr;
    }
}

void Physics2DWorld::Register(Rigidbody2D* body) {
    // A body that already has its Box2D body is left alone, so registering twice adds no second
    // entry to bodies_.
    if (body->body_) return;
    Transform* t = body->transform();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(t->position().x, t->position().y);
    def.angle = t->eulerAngles().z / kDegrees;
    def.linearVelocity.Set(body->velocity_.x, body->velocity_.y);
    body->body_ = world_.CreateBody(&def);
    // The starting pose is recorded as already synced, so the first ReadPose teleports the body
    // only if the transform has moved since.
    bodies_.push_back({body, t->position(), t->rotation()});
    // Colliders registered earlier may now belong to this body, so they have to look for their
    // body again.
    dirty_ = true;
}

void Physics2DWorld::Unregister(Rigidbody2D* body) {
    if (!body->body_) return;
    for (auto* collider : colliders_)
        if (collider->attached_ == body) {
            // They go with the body.
            collider->fixtures_.clear();
            // DestroyBody below frees the fixtures. Without attached_, the next Unbuild will not
            // try to destroy them a second time.
            collider->attached_ = nullptr;
        }
    // The velocity must be read before the body is destroyed. Register hands it to the new body,
    // so switching a body off and on keeps its motion.
    const b2Vec2 v = body->body_->GetLinearVelocity();
    body->velocity_ = Vector2(v.x, v.y);
    world_.DestroyBody(body->body_);
    body->body_ = nullptr;
    std::erase_if(bodies_, [body](const Placed& p) { return p.body == body; });
    dirty_ = true;
}

void Physics2DWorld::Register(PolygonCollider2D* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) != colliders_.end()) return;
    // No fixtures are made yet; Build creates them in the next Prepare, when the bodies above the
    // collider are known.
    colliders_.push_back(collider);
    dirty_ = true;
}

void Physics2DWorld::Unregister(PolygonCollider2D* collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), collider);
    if (it == colliders_.end()) return;
    Unbuild(*collider);
    colliders_.erase(it);
    dirty_ = true;
}

// Fixtures on a shared body are destroyed one by one because that body lives on. Those on the
// collider's own body go with it, and attached_ is null in that case, so the loop is skipped.
// Calling this on a collider with nothing built does no harm.
void Physics2DWorld::Unbuild(PolygonCollider2D& collider) {
    if (collider.attached_ && collider.attached_->body_)
        for (b2Fixture* fixture : collider.fixtures_)
            collider.attached_->body_->DestroyFixture(fixture);
    collider.fixtures_.clear();
    collider.attached_ = nullptr;
    if (collider.ownBody_) world_.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
}

// Expects Unbuild to have run first: it appends to fixtures_ and overwrites ownBody_ without
// freeing what was there.
void Physics2DWorld::Build(PolygonCollider2D& collider) {
    Transform* t = collider.transform();
    b2Body* target = nullptr;
    // The first simulated body on the collider's object or above it.
    for (Transform* above = t; above && !target; above = above->parent())
        if (auto* body = above->gameObject()->GetComponent<Rigidbody2D>(); body && body->body_) {
            collider.attached_ = body;
            target = body->body_;
        }
    if (!target) {
        // A b2BodyDef is static unless told otherwise, so a collider without a body becomes fixed
        // scenery.
        b2BodyDef def;
        def.position.Set(t->position().x, t->position().y);
        def.angle = t->eulerAngles().z / kDegrees;
        collider.ownBody_ = world_.CreateBody(&def);
        target = collider.ownBody_;
    }
    for (const auto& path : collider.paths_)
        for (const Triangle& triangle : Triangulate(path)) {
            b2Vec2 corners[3];
            for (int i = 0; i < 3; ++i) {
                // Corners go through world space into the body's space, which takes in the
                // collider's scale and its offset from the body. For a collider at (2, 0) with
                // scale 2 under an unturned body at the origin, the corner (1, 0) becomes (4, 0).
                const Vector3 world = t->TransformPoint(Vector3(triangle[i].x, triangle[i].y, 0));
                corners[i] = target->GetLocalPoint(b2Vec2(world.x, world.y));
            }
            if (!Usable(corners)) continue;
            b2PolygonShape shape;
            shape.Set(corners, 3);
            b2FixtureDef def;
            def.shape = &shape;
            // Any equal positive density would do: it only spreads the weight by area, and
            // ApplyMass then scales the total to the body's mass.
            def.density = 1.0f;
            // Box2D copies the shape, so the local one may go out of scope. The returned pointer
            // is kept for Unbuild.
            collider.fixtures_.push_back(target->CreateFixture(&def));
        }
}

// Shapes weighing 4 with an inertia of 2 on a body of mass 2 end with an inertia of 2 * 2 / 4 = 1.
// The ratio needs the shapes' mass, so it is taken before data.mass is overwritten.
void Physics2DWorld::ApplyMass(Rigidbody2D& body) {
    body.body_->ResetMassData();
    b2MassData data;
    body.body_->GetMassData(&data);
    // The shapes' inertia, scaled to the body's mass; none (no turning) where rounding leaves
    // nothing about the centre of mass.
    if (data.mass > 0) data.I *= body.mass_ / data.mass;
    data.mass = body.mass_;
    // Box2D gives the inertia about the body's origin and subtracts this same term to move it to
    // the centre of mass, where it must stay positive. Mass 2 centred at (3, 0) with an inertia of
    // 18 leaves 18 - 18 = 0, so the body is set not to turn.
    if (!(data.I - data.mass * b2Dot(data.center, data.center) > 0)) data.I = 0;
    body.body_->SetMassData(&data);
}

void Physics2DWorld::Prepare() {
    if (!dirty_) return;
    dirty_ = false;
    for (auto* collider : colliders_)
        Unbuild(*collider);
    for (auto* collider : colliders_)
        Build(*collider);
    // Masses come last: creating a fixture with density makes Box2D recompute the body's mass,
    // which would undo an earlier ApplyMass.
    for (auto& placed : bodies_)
        ApplyMass(*placed.body);
}

void Physics2DWorld::ReadPose(Placed& placed) {
    Transform* t = placed.body->transform();
    // Only a transform changed since the last sync moves the body; otherwise Box2D keeps its own
    // pose and angle, which need not survive a trip through Euler angles.
    if (t->position() == placed.position && t->rotation() == placed.rotation) return;
    placed.body->body_->SetTransform(b2Vec2(t->position().x, t->position().y),
                                     t->eulerAngles().z / kDegrees);
    placed.position = t->position();
    placed.rotation = t->rotation();
}

void Physics2DWorld::WritePose(Placed& placed) {
    Transform* t = placed.body->transform();
    const b2Vec2 p = placed.body->body_->GetPosition();
    // Box2D knows nothing of depth, so z stays as the transform has it. The rotation is replaced
    // by one about z alone.
    t->SetPosition(Vector3(p.x, p.y, t->position().z));
    t->SetRotation(Quaternion::Euler(0, 0, placed.body->body_->GetAngle() * kDegrees));
    // Read back from the transform instead of reusing the computed values, so that rounding inside
    // it does not look like an outside move in the next ReadPose.
    placed.position = t->position();
    placed.rotation = t->rotation();
}

void Physics2DWorld::Step(float dt) {
    // Poses must be read before Prepare, because Build turns world corners into body space. If a
    // body's transform had moved from x = 0 to x = 5 and the Box2D body still stood at 0, its
    // shapes would be built 5 units off.
    for (auto& placed : bodies_)
        ReadPose(placed);
    Prepare();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (auto& placed : bodies_)
        WritePose(placed);
}

Vector2 Physics2DWorld::gravity() const {
    const b2Vec2 g = world_.GetGravity();
    return Vector2(g.x, g.y);
}

void Physics2DWorld::SetGravity(Vector2 gravity) {
    world_.SetGravity(b2Vec2(gravity.x, gravity.y));
}

}  // namespace engine::detail
