#pragma once
// The deflection of a floating joystick whose centre is dragged behind the finger.

#include "engine/core/math.h"

namespace Lumoworks::MiniGames {

struct JoystickShape {
    float deadZone = 0.0f;
    float moveThreshold = 1.0f;
    // Screen pixels of full deflection (before the canvas scale factor).
    float radius = 128.0f;
    bool snapX = false;
    bool snapY = false;
};

// (screenPosition - centre) / radius / canvasScale, with its length m and direction n: beyond
// moveThreshold the centre moves by radius x n x (m - moveThreshold); within the dead zone the
// result is zero, beyond 1 it is n.
engine::Vector2 JoystickDeflection(const JoystickShape& shape, engine::Vector2 screenPosition,
                                   float canvasScale, engine::Vector2& centre);
// Each axis whose snap is on becomes -1, 0 or 1 by its sign.
engine::Vector2 SnapJoystick(const JoystickShape& shape, engine::Vector2 deflection);

}  // namespace Lumoworks::MiniGames
