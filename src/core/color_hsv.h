#pragma once
// A colour as hue, saturation, value and alpha, each in [0, 1]; hue 0 and 1 are the same red.

#include "engine/core/math.h"

namespace Lumoworks::Utilities {

struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 0;

    ColorHSV() = default;
    // Each component clamped to [0, 1].
    ColorHSV(float h, float s, float v, float a);
    ColorHSV(float h, float s, float v);
    // Components 0..255, divided by 255 and clamped.
    ColorHSV(int h, int s, int v, int a);
    ColorHSV(int h, int s, int v);
    explicit ColorHSV(engine::Color color);

    engine::Color ToColor() const;
    explicit operator engine::Color() const { return ToColor(); }

    // Hue along the shorter way round the circle, saturation and value linearly; t clamped to
    // [0, 1]. The result is opaque whatever the inputs' alphas.
    static ColorHSV Lerp(ColorHSV c1, ColorHSV c2, float t);
    static ColorHSV Lerp(engine::Color c1, engine::Color c2, float t);
};

}  // namespace Lumoworks::Utilities
