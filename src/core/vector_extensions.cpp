#include "core/vector_extensions.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace Lumoworks {

using engine::Random;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::Mathf::Clamp;

namespace {

// -1 or 0.
float RandomUnitComponent() {
    return static_cast<float>(Random::Range(-1, 1));
}

// A random turn in radians: the unit value times 360 degrees.
float RandomCircleRadians() {
    return Random::value() * 360.0f * engine::Mathf::Deg2Rad;
}

}  // namespace

namespace Vector2Extensions {

Vector3 xy0(Vector2 v) {
    return {v.x, v.y, 0};
}
Vector3 x0y(Vector2 v) {
    return {v.x, 0, v.y};
}
Vector2 Abs(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

// Each branch covers a part of the circle where its inverse function is unambiguous. With x > 0
// asin gives -90 to 90; with x <= 0 and y > 0 acos gives 90 up to 180; the rest adds half a turn
// to asin(-y), giving 180 to 270. So (-1, 0) gives 180 and (0, -1) gives 270. The clamp keeps a
// rounding error in the unit vector from making asin return NaN.
float ToAngle(Vector2 v) {
    Vector2 u = v.normalized();
    if (u == Vector2::zero()) return 270.0f;
    float radians;
    if (u.x > 0)
        radians = std::asin(u.y);
    else if (u.y > 0)
        radians = std::acos(u.x);
    else
        radians = std::asin(Clamp(-u.y, -1.0f, 1.0f)) + 3.1415927f;
    return radians * 57.29578f;
}

// The difference is not wrapped to a half turn: from (0, -1) to (1, 0) it is 0 - 270 = -270.
float AngleTo(Vector2 v1, Vector2 v2) {
    return ToAngle(v2) - ToAngle(v1);
}

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An inch is 2.54 cm, so at 254 dots per inch one centimetre moves v by 100 pixels.
Vector2 AddScreenSpaceCm(Vector2 v, Vector2 cm) {
    return v + cm / 2.54f * engine::Screen::dpi();
}

// Drawing into named locals fixes the order x, then y; as constructor arguments the draws could
// happen in either order.
Vector2 RandomVector2() {
    float x = RandomUnitComponent();
    float y = RandomUnitComponent();
    return Vector2(x, y).normalized();
}

}  // namespace Vector2Extensions

namespace Vector3Extensions {

Vector2 xy(Vector3 v) {
    return {v.x, v.y};
}
Vector2 xz(Vector3 v) {
    return {v.x, v.z};
}
Vector2 yz(Vector3 v) {
    return {v.y, v.z};
}
Vector2 zy(Vector3 v) {
    return {v.z, v.y};
}
Vector3 x0z(Vector3 v) {
    return {v.x, 0, v.z};
}
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Comparing squares avoids a square root. The test is strict, so a threshold of 0 is false even
// for equal vectors.
bool Approximately(Vector3 v1, Vector3 v2, float threshold) {
    return (v1 - v2).sqrMagnitude() < threshold * threshold;
}

// The modes differ below zero too: -0.2 rounds to 0 but floors to -1.
engine::Vector3Int ToInt(Vector3 v, bool willRound) {
    auto convert = [willRound](float f) {
        return willRound ? engine::Mathf::RoundToInt(f) : engine::Mathf::FloorToInt(f);
    };
    return {convert(v.x), convert(v.y), convert(v.z)};
}

// The angle is measured in 3D, so z affects its size, while the sign depends on y alone.
float AngleTo(Vector3 vec1, Vector3 vec2) {
    float angle = Vector3::Angle(Vector3::right(), vec2 - vec1);
    return vec2.y < vec1.y ? -angle : angle;
}

float DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction) {
    return Vector3::Cross(direction, v - origin).magnitude();
}

float DistanceToLine(Vector3 v, const engine::Ray& ray) {
    return DistanceToLine(v, ray.origin, ray.direction);
}

// Projects v onto the line, which runs endlessly both ways, so the result can lie behind the
// origin. Normalising first lets the direction have any non-zero length: (3, 4, 0) with origin
// zero and direction (2, 0, 0) gives (3, 0, 0).
Vector3 NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction) {
    Vector3 d = direction.normalized();
    return origin + d * Vector3::Dot(v - origin, d);
}

Vector3 NearestPointOnLine(Vector3 v, const engine::Ray& ray) {
    return NearestPointOnLine(v, ray.origin, ray.direction);
}

// Sine goes to x and cosine to y, so angle 0 lies at +y and the angle grows towards +x.
Vector3 GetRandomPositionOnCircle(Vector3 center, float radius) {
    float a = RandomCircleRadians();
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius, center.z};
}

Vector3 GetRandomPositionOnCircleXZ(Vector3 center, float radius) {
    float a = RandomCircleRadians();
    return {center.x + std::sin(a) * radius, center.y, center.z + std::cos(a) * radius};
}

bool IsVisibleToCamera(Vector3 pos, const engine::Camera* camera) {
    if (!camera) return false;
    Vector3 p = camera->WorldToViewportPoint(pos);
    // The depth test is needed because a point behind the camera can also project to x and y
    // between 0 and 1.
    return p.z > 0 && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

Vector3 RandomVector3() {
    float x = RandomUnitComponent();
    float y = RandomUnitComponent();
    float z = RandomUnitComponent();
    return Vector3(x, y, z).normalized();
}

}  // namespace Vector3Extensions

namespace Vector4Extensions {

Vector4 Abs(Vector4 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}

Vector4 RandomVector4() {
    float x = RandomUnitComponent();
    float y = RandomUnitComponent();
    float z = RandomUnitComponent();
    float w = RandomUnitComponent();
    return Vector4(x, y, z, w).normalized();
}

}  // namespace Vector4Extensions

}  // namespace Lumoworks
