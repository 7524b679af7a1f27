#pragma once
// The physics settings the world reads each step: gravity, the trigger policy of queries and the
// layer collision matrix.

#include <cstdint>

#include "engine/core/math.h"

namespace engine::detail {

struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Bit b of collides[a]: layers a and b collide.
    uint32_t collides[32];
    // Changes whenever the matrix does.
    int matrixVersion = 0;

    PhysicsSettings();
    bool LayersCollide(int a, int b) const;
};

// The world's settings, at their start values in a fresh world.
PhysicsSettings& Settings();

}  // namespace engine::detail
