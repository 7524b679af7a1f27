#pragma once
// Swizzles, angles, lines, random circle points and visibility tests for 2-, 3- and 4-vectors.

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace Lumoworks {

namespace Vector2Extensions {

// (v.x, v.y, 0).
engine::Vector3 xy0(engine::Vector2 v);
// (v.x, 0, v.y).
engine::Vector3 x0y(engine::Vector2 v);
engine::Vector2 Abs(engine::Vector2 v);
// The direction in degrees: from just above -90 (x > 0) through 90 and 180 up to 270 (straight
// down when x <= 0). The zero vector gives 270.
float ToAngle(engine::Vector2 v);
// ToAngle(v2) - ToAngle(v1).
float AngleTo(engine::Vector2 v1, engine::Vector2 v2);
// Rotated about z, counter-clockwise for positive degrees.
engine::Vector2 Rotate(engine::Vector2 v, float degrees);
// v moved by centimetres on the screen, through the screen's dots per inch.
engine::Vector2 AddScreenSpaceCm(engine::Vector2 v, engine::Vector2 cm);
// Each component -1 or 0 (integer range [-1, 1)), normalised; zero when all are 0.
engine::Vector2 RandomVector2();

}  // namespace Vector2Extensions

namespace Vector3Extensions {

engine::Vector2 xy(engine::Vector3 v);
engine::Vector2 xz(engine::Vector3 v);
engine::Vector2 yz(engine::Vector3 v);
engine::Vector2 zy(engine::Vector3 v);
// (x, 0, z).
engine::Vector3 x0z(engine::Vector3 v);
engine::Vector3 Abs(engine::Vector3 v);
// The squared distance is below threshold squared.
bool Approximately(engine::Vector3 v1, engine::Vector3 v2, float threshold);
// Rounded to the nearest integer (halves to even) when willRound, else rounded down.
engine::Vector3Int ToInt(engine::Vector3 v, bool willRound);
// The unsigned angle in degrees between +x and vec2 - vec1, negated when vec2 lies below vec1.
float AngleTo(engine::Vector3 vec1, engine::Vector3 vec2);
// |direction x (v - origin)|: a true distance only for a unit direction.
float DistanceToLine(engine::Vector3 v, engine::Vector3 origin, engine::Vector3 direction);
float DistanceToLine(engine::Vector3 v, const engine::Ray& ray);
engine::Vector3 NearestPointOnLine(engine::Vector3 v, engine::Vector3 origin,
                                   engine::Vector3 direction);
engine::Vector3 NearestPointOnLine(engine::Vector3 v, const engine::Ray& ray);
// A random point at radius from the centre in the x/y plane, z kept.
engine::Vector3 GetRandomPositionOnCircle(engine::Vector3 center, float radius);
// A random point at radius from the centre in the x/z plane, y kept.
engine::Vector3 GetRandomPositionOnCircleXZ(engine::Vector3 center, float radius);
// In front of the camera and inside its viewport (edges included); false without a camera.
bool IsVisibleToCamera(engine::Vector3 pos, const engine::Camera* camera);
// Each component -1 or 0 (integer range [-1, 1)), normalised; zero when all are 0.
engine::Vector3 RandomVector3();

}  // namespace Vector3Extensions

namespace Vector4Extensions {

engine::Vector4 Abs(engine::Vector4 v);
// Each component -1 or 0 (integer range [-1, 1)), normalised; zero when all are 0.
engine::Vector4 RandomVector4();

}  // namespace Vector4Extensions

}  // namespace Lumoworks
