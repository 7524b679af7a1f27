/*
 * Passes reads and writes of the 2D gravity straight to the Physics2DWorld.
 */
#include "physics2d/physics2d.h"

#include "physics2d/physics2d_world.h"

namespace engine {

Vector2 Physics2D::gravity() {
    return detail::Physics2DWorld::Get().gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
    detail::Physics2DWorld::Get().SetGravity(gravity);
}

}  // namespace engine
