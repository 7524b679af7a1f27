/*
 * Converts colours between RGB and hue, saturation and value, and blends them round the hue
 * circle. The constructors defined here end in the one taking four floats, which clamps, so an RGB
 * colour brighter than 1 loses its excess on the way in. Lerp works on the clamped components and
 * leaves the trip back to ToColor.
 */
#include "core/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace Lumoworks::Utilities {

// Clamped to [0, 1]; a value that is not a number counts as 0.
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : engine::Mathf::Clamp01(v);
}

ColorHSV::ColorHSV(float h_, float s_, float v_, float a_)
    : h(Clamp01(h_)), s(Clamp01(s_)), v(Clamp01(v_)), a(Clamp01(a_)) {}

ColorHSV::ColorHSV(float h_, float s_, float v_) : ColorHSV(h_, s_, v_, 1.0f) {}

ColorHSV::ColorHSV(int h_, int s_, int v_, int a_)
    : ColorHSV(h_ / 255.0f, s_ / 255.0f, v_ / 255.0f, a_ / 255.0f) {}

ColorHSV::ColorHSV(int h_, int s_, int v_) : ColorHSV(h_ / 255.0f, s_ / 255.0f, v_ / 255.0f) {}

namespace {

// Hexcone conversion; hue as a fraction of the circle.
ColorHSV FromRgb(engine::Color c) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    float hue = 0.0f;
    // A grey has delta 0 and no hue of its own; it keeps hue 0 and the divisions by delta are
    // skipped.
    if (delta > 0.0f) {
        if (max == c.r) {
            hue = (c.g - c.b) / delta;
        } else if (max == c.g) {
            hue = (c.b - c.r) / delta + 2.0f;
        } else {
            hue = (c.r - c.g) / delta + 4.0f;
        }
        hue /= 6.0f;
        // Just the red branch can go below 0: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
        // becomes 0.917.
        if (hue < 0.0f) hue += 1.0f;
    }
    float saturation = max > 0.0f ? delta / max : 0.0f;
    return ColorHSV(hue, saturation, max, c.a);
}

float WrapUnit(float x) {
    x -= std::floor(x);
    // For a tiny negative x the subtraction can round up to exactly 1, so that case is folded to 0
    // to keep the result below 1.
    return x >= 1.0f ? 0.0f : x;
}

}  // namespace

ColorHSV::ColorHSV(engine::Color color) : ColorHSV(FromRgb(color)) {}

engine::Color ColorHSV::ToColor() const {
    if (s <= 0.0f) return {v, v, v, a};
    float sector = WrapUnit(h) * 6.0f;
    // The whole part of sector picks one of six colour ranges and f is the position within it.
    // With h = 0.5 and s = v = 1, sector is 3 and f is 0, so case 3 gives (0, 1, 1).
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

ColorHSV ColorHSV::Lerp(ColorHSV c1, ColorHSV c2, float t) {
    t = Clamp01(t);
    float from = c1.h;
    float to = c2.h;
    // A hue is raised by a full turn when that shortens the way. From 0.9 to 0.1 the direct gap
    // 0.8 exceeds 0.2, so the target becomes 1.1, and the halfway hue of about 1.0 wraps back to
    // red.
    if (c1.h < c2.h && c2.h - c1.h > (c1.h + 1.0f) - c2.h) {
        from = c1.h + 1.0f;
    } else if (c1.h >= c2.h && c1.h - c2.h > (c2.h + 1.0f) - c1.h) {
        to = c2.h + 1.0f;
    }
    float hue = WrapUnit(from + (to - from) * t);
    float saturation = c1.s + (c2.s - c1.s) * t;
    float value = c1.v + (c2.v - c1.v) * t;
    return ColorHSV(hue, saturation, value, 1.0f);
}

ColorHSV ColorHSV::Lerp(engine::Color c1, engine::Color c2, float t) {
    return Lerp(ColorHSV(c1), ColorHSV(c2), t);
}

}  // namespace Lumoworks::Utilities
