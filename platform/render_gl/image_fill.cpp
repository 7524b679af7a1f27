#include "render_gl/image_fill.h"

#include <algorithm>
#include <cmath>

namespace render_gl {

namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;

// A radial fill in "fan space": the fan's centre at the origin, the region it sweeps a box with
// sides of 1 or 2, so that angles are even whatever the rectangle's shape.
struct Fan {
    Vector2 centre;  // fractions of the rectangle
    Vector2 scale;   // fan space per fraction
    Vector2 boxMin, boxMax;
    float startDegrees;  // the clockwise start
    float spanDegrees;
};

Fan FanFor(Image::FillMethod method, int origin) {
    // The directions pointing into the rectangle from each origin, in degrees.
    static constexpr float kEdgeInward[] = {90, 0, -90, 180};       // bottom, left, top, right
    static constexpr float kCornerInward[] = {45, -45, -135, 135};  // bl, tl, tr, br
    static constexpr float kStart360[] = {-90, 180, 90, 0};
    origin = std::clamp(origin, 0, 3);
    Fan fan;
    if (method == Image::FillMethod::Radial90) {
        static constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        fan.centre = kCorners[origin];
        fan.scale = {1, 1};
        fan.startDegrees = kCornerInward[origin] + 45;
        fan.spanDegrees = 90;
    } else if (method == Image::FillMethod::Radial180) {
        static constexpr Vector2 kEdges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        fan.centre = kEdges[origin];
        fan.scale = origin % 2 == 0 ? Vector2{2, 1} : Vector2{1, 2};
        fan.startDegrees = kEdgeInward[origin] + 90;
        fan.spanDegrees = 180;
    } else {
        fan.centre = {0.5f, 0.5f};
        fan.scale = {2, 2};
        fan.startDegrees = kStart360[origin];
        fan.spanDegrees = 360;
    }
    fan.boxMin = {(0 - fan.centre.x) * fan.scale.x, (0 - fan.centre.y) * fan.scale.y};
    fan.boxMax = {(1 - fan.centre.x) * fan.scale.x, (1 - fan.centre.y) * fan.scale.y};
    return fan;
}

// Where the ray from the fan's centre at the angle leaves the box.
Vector2 BoxExit(const Fan& fan, float degrees) {
    float radians = degrees * engine::Mathf::Deg2Rad;
    Vector2 d{std::cos(radians), std::sin(radians)};
    float t = 1e9f;
    if (std::fabs(d.x) > 1e-5f) t = std::min(t, (d.x > 0 ? fan.boxMax.x : fan.boxMin.x) / d.x);
    if (std::fabs(d.y) > 1e-5f) t = std::min(t, (d.y > 0 ? fan.boxMax.y : fan.boxMin.y) / d.y);
    return {d.x * t, d.y * t};
}

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

void AddRadial(std::vector<Vector2>& out, const Rect& rect, Image::FillMethod method, int origin,
               float amount, bool clockwise) {
    Fan fan = FanFor(method, origin);
    // Counter-clockwise fills start where clockwise ones end.
    const float sign = clockwise ? -1.0f : 1.0f;
    const float start = clockwise ? fan.startDegrees : fan.startDegrees - fan.spanDegrees;
    const float sweep = fan.spanDegrees * amount;

    // The sweep's ends and the box corners inside it, in sweep order.
    std::vector<float> steps{0.0f, sweep};
    const Vector2 corners[] = {
        fan.boxMin, {fan.boxMax.x, fan.boxMin.y}, fan.boxMax, {fan.boxMin.x, fan.boxMax.y}};
    for (Vector2 c : corners) {
        if (std::fabs(c.x) < 1e-6f && std::fabs(c.y) < 1e-6f) continue;
        float angle = std::atan2(c.y, c.x) * engine::Mathf::Rad2Deg;
        float delta = Wrap360(sign * (angle - start));
        if (delta > 1e-3f && delta < sweep - 1e-3f) steps.push_back(delta);
    }
    std::sort(steps.begin(), steps.end());

    auto toRect = [&](Vector2 p) {
        Vector2 fraction{fan.centre.x + p.x / fan.scale.x, fan.centre.y + p.y / fan.scale.y};
        return Vector2{rect.x + fraction.x * rect.width, rect.y + fraction.y * rect.height};
    };
    const Vector2 centre = toRect({0, 0});
    Vector2 previous = toRect(BoxExit(fan, start));
    for (size_t i = 1; i < steps.size(); ++i) {
        Vector2 next = toRect(BoxExit(fan, start + sign * steps[i]));
        out.insert(out.end(), {centre, previous, next});
        previous = next;
    }
}

void AddBox(std::vector<Vector2>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}});
}

}  // namespace

std::vector<Vector2> FillTriangles(const Rect& rect, Image::FillMethod method, int origin,
                                   float amount, bool clockwise) {
    std::vector<Vector2> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == 1)
                AddBox(out, x1 - rect.width * amount, y0, x1, y1);
            else
                AddBox(out, x0, y0, x0 + rect.width * amount, y1);
            break;
        case Image::FillMethod::Vertical:
            if (origin == 1)
                AddBox(out, x0, y1 - rect.height * amount, x1, y1);
            else
                AddBox(out, x0, y0, x1, y0 + rect.height * amount);
            break;
        default:
            AddRadial(out, rect, method, origin, amount, clockwise);
            break;
    }
    return out;
}

}  // namespace render_gl
