/*
 * Replaces one part of a colour and returns a new one: alpha and RGB swaps copy channels directly,
 * while hue, saturation and value edits share one round trip through ColorHSV.
 */
#include "core/color_extensions.h"

#include "core/color_hsv.h"

namespace Lumoworks::ColorExtensions {

using engine::Color;
using Utilities::ColorHSV;

namespace {

template <class Change>
Color ChangeHsv(Color color, Change change) {
    ColorHSV hsv(color);
    change(hsv);
    // Through the constructor, so that the new component is clamped like the others.
    Color changed = ColorHSV(hsv.h, hsv.s, hsv.v).ToColor();
    // The three-argument ColorHSV constructor sets alpha to 1, so the caller's alpha is put back
    // here, exactly as it came in.
    changed.a = color.a;
    return changed;
}

}  // namespace

Color ChangeAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

Color ChangeColor(Color color, Color newColor) {
    return {newColor.r, newColor.g, newColor.b, color.a};
}

Color H(Color color, float h) {
    return ChangeHsv(color, [h](ColorHSV& hsv) { hsv.h = h; });
}

Color S(Color color, float s) {
    return ChangeHsv(color, [s](ColorHSV& hsv) { hsv.s = s; });
}

Color V(Color color, float v) {
    return ChangeHsv(color, [v](ColorHSV& hsv) { hsv.v = v; });
}

}  // namespace Lumoworks::ColorExtensions
