#pragma once
// Colliders: the shapes the physics world knows. A collider joins the world while it is enabled
// and its object is active; it belongs to the nearest rigid body on its object or its parents,
// and stands on its own (moved by its transform) when there is none.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderEntry;
class PhysicsWorld;
}  // namespace detail

class Collider : public Component {
  public:
    ~Collider() override;

    // A trigger reports overlaps and blocks nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The nearest enabled rigid body on this object or a parent, or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The point of the shape nearest to the position (the position itself when inside).
    virtual Vector3 ClosestPoint(Vector3 position) const = 0;

  protected:
    Collider() = default;
    // Rebuilds the shape in the physics world after a change of its dimensions.
    void ShapeChanged();

  private:
    friend class detail::PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger_ = false;
    detail::ColliderEntry* entry_ = nullptr;  // set while the world holds the collider
};

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, the caps included; never less than the diameter.
    float height() const { return height_; }
    void SetHeight(float height);
    // The axis the capsule lies along: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void SetDirection(int direction);

    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A triangle mesh, or its convex hull when convex. A dynamic body always uses the hull. Ray
// casts hit the triangles from their front (clockwise) side; ClosestPoint gives the nearest point
// of the surface.
class MeshCollider : public Collider {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 position) const override;

  private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
