#pragma once
// The simulation behind the 2D physics components: one Box2D world, stepped in the fixed steps.
// The shapes are built again before the next step whenever a body or collider comes, goes or
// changes.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class PolygonCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

class Physics2DWorld {
  public:
    // The world's 2D physics, made on first use; it steps in the fixed steps while it lives.
    static Physics2DWorld& Get();
    // The world's 2D physics when it exists.
    static Physics2DWorld* Existing();

    Physics2DWorld();
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(PolygonCollider2D* collider);
    void Unregister(PolygonCollider2D* collider);
    // A body's mass or a collider's paths changed.
    void Changed() { dirty_ = true; }

    // One fixed step of dt seconds.
    void Step(float dt);

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

  private:
    struct Placed {
        Rigidbody2D* body;
        Vector3 position;  // the transform's pose as the body last wrote or read it
        Quaternion rotation;
    };

    // Builds the shapes when something changed.
    void Prepare();
    void Unbuild(PolygonCollider2D& collider);
    void Build(PolygonCollider2D& collider);
    void ApplyMass(Rigidbody2D& body);
    // The body takes its transform's pose when the transform moved since it was last placed.
    void ReadPose(Placed& placed);
    void WritePose(Placed& placed);

    b2World world_;
    std::vector<Placed> bodies_;  // in registration order
    std::vector<PolygonCollider2D*> colliders_;
    bool dirty_ = false;
    int stepHandler_ = 0;
};

}  // namespace engine::detail
