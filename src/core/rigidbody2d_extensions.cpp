/*
 * Pushes a 2D body away from a point, weaker with distance; the overload with uplift adds an
 * upward force to the plain push.
 */
#include "core/rigidbody2d_extensions.h"

namespace Lumoworks::Rigidbody2DExtensions {

void AddExplosionForce(engine::Rigidbody2D* body, float force, engine::Vector3 explosionPosition,
                       float radius) {
    // Written as a negation so that a NaN radius is refused too.
    if (!body || !(radius > 0)) return;
    const engine::Vector2 d =
        body->position() - engine::Vector2(explosionPosition.x, explosionPosition.y);
    // At distance 2 with radius 8 this is 0.75, so force 100 pushes with 75.
    const float falloff = 1 - d.magnitude() / radius;
    if (falloff <= 0) return;
    body->AddForce(d.normalized() * (falloff * force));
}

void AddExplosionForce(engine::Rigidbody2D* body, float force, engine::Vector3 explosionPosition,
                       float radius, float upliftModifier) {
    if (!body || !(radius > 0)) return;
    AddExplosionForce(body, force, explosionPosition, radius);
    body->AddForce(engine::Vector2(0, 1) * (force * (1 - upliftModifier / radius)));
}

}  // namespace Lumoworks::Rigidbody2DExtensions
