/*
 * Turns a finger position into a stick deflection no longer than 1, dragging the centre along.
 */
#include "flow/joystick_deflection.h"

namespace Lumoworks::MiniGames {

namespace {

float SnapBySign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

engine::Vector2 JoystickDeflection(const JoystickShape& shape, engine::Vector2 screenPosition,
                                   float canvasScale, engine::Vector2& centre) {
    const engine::Vector2 p = (screenPosition - centre) / shape.radius / canvasScale;
    const float m = p.magnitude();
    const engine::Vector2 n = p.normalized();
    // With radius 128, threshold 1, scale 1 and the finger 192 right of the centre, m is 1.5 and
    // the centre moves 64 right. The result stays (1, 0), since p was measured before the move.
    if (m > shape.moveThreshold) centre += n * (m - shape.moveThreshold) * shape.radius;
    if (m <= shape.deadZone) return engine::Vector2(0.0f, 0.0f);
    if (m > 1.0f) return n;
    return p;
}

engine::Vector2 SnapJoystick(const JoystickShape& shape, engine::Vector2 deflection) {
    if (shape.snapX) deflection.x = SnapBySign(deflection.x);
    if (shape.snapY) deflection.y = SnapBySign(deflection.y);
    return deflection;
}

}  // namespace Lumoworks::MiniGames
