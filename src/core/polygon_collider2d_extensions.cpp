/*
 * Copies a sprite's physics shapes into a polygon collider, path i from shape i.
 */
#include "core/polygon_collider2d_extensions.h"

namespace Lumoworks::PolygonCollider2DExtensions {

void UpdatePhysicsShape(engine::PolygonCollider2D* collider, const engine::Sprite* sprite) {
    if (!collider || !sprite) return;
    // The count is set first, so each index used below exists.
    collider->SetPathCount(static_cast<int>(sprite->physicsShapes.size()));
    for (size_t i = 0; i < sprite->physicsShapes.size(); ++i)
        collider->SetPath(static_cast<int>(i), sprite->physicsShapes[i]);
}

}  // namespace Lumoworks::PolygonCollider2DExtensions
