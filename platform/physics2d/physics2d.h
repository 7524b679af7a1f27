#pragma once
// The 2D world's settings.

#include "engine/core/math.h"

namespace engine {

class Physics2D {
  public:
    // (0, -9.81) in a fresh world.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
};

}  // namespace engine
