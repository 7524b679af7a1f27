#pragma once
// A 2D collider of one or more closed paths in its object's local x/y plane. It is a shape of the
// Rigidbody2D on its object or above it, or, without one, a static shape where it stands. Each
// path is split into triangles; a path that crosses itself keeps what could be split, and pieces
// too thin or beyond 1e5 units are left out.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

namespace detail {
class Physics2DWorld;
}

class Rigidbody2D;

class PolygonCollider2D : public Component {
  public:
    ~PolygonCollider2D() override;

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Paths beyond the count are dropped, new ones are empty; a negative count is 0.
    void SetPathCount(int count);
    // The path's points; none for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    // An index out of range is refused with a warning.
    void SetPath(int index, std::vector<Vector2> points);

    // The body the shapes belong to; null for a static collider or one not simulated.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // The convex pieces simulated for the paths.
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

  private:
    friend class detail::Physics2DWorld;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::vector<Vector2>> paths_;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
