#pragma once
// Explosion pushes on 2D bodies.

#include "engine/core/math.h"
#include "physics2d/rigidbody2d.h"

namespace Lumoworks::Rigidbody2DExtensions {

// With d = the body's position - the explosion's (x, y) and f = 1 - |d| / radius: a force of
// f x force along d, nothing when f <= 0. A radius that is not positive pushes nothing.
void AddExplosionForce(engine::Rigidbody2D* body, float force, engine::Vector3 explosionPosition,
                       float radius);
// The same, and always, whatever the distance, the upward force force x (1 - upliftModifier /
// radius).
void AddExplosionForce(engine::Rigidbody2D* body, float force, engine::Vector3 explosionPosition,
                       float radius, float upliftModifier);

}  // namespace Lumoworks::Rigidbody2DExtensions
