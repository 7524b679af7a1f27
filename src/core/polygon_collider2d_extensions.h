#pragma once
// A 2D polygon collider shaped like a sprite.

#include "engine/io/resources.h"
#include "physics2d/polygon_collider2d.h"

namespace Lumoworks::PolygonCollider2DExtensions {

// The collider gets one path per physics shape of the sprite, each the shape's points; nothing
// happens without a collider or a sprite.
void UpdatePhysicsShape(engine::PolygonCollider2D* collider, const engine::Sprite* sprite);

}  // namespace Lumoworks::PolygonCollider2DExtensions
