/*
 * Evaluates easing curves as pure functions of a progress value, with no shared state and no order
 * of calls. Most ranged overloads compute the normalised factor and hand it to Ranged; the ranged
 * Slerp instead works out a direction of travel first. Vector overloads run the scalar ranged
 * curve on each axis through PerComponent. Most in-out curves double the progress and use one
 * formula for each half, and the two formulas must agree at 0.5 or the motion would jump.
 */
#include "core/ease_function_helper.h"

#include <cmath>

namespace Lumoworks::Utilities::EaseFunctionHelper {

namespace {

using engine::Mathf::PI;

constexpr float kBack = 1.70158f;
// Must stay exactly one above kBack: EaseInBack(1) is this constant minus kBack, and
// EaseOutBack(0) relies on the same difference to give 0. The in-out pair below follows the same
// rule.
constexpr float kBackPlusOne = 2.70158f;
constexpr float kBackInOut = 2.5949094f;  // kBack * 1.525
constexpr float kBackInOutPlusOne = 3.5949094f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;  // a quarter of the period

float Ranged(float start, float end, float f) {
    return start + (end - start) * f;
}

// The shift of a quarter period makes this -1 at w = 0, which is why the elastic halves meet at
// 0.5. A new period needs a new shift to keep that.
float ElasticSine(float w) {
    return std::sin((w - kElasticShift) * (2.0f * PI) / kElasticPeriod);
}

// The pointer's type selects the scalar ranged overload when a caller passes an overloaded name
// such as &EaseInSine.
engine::Vector3 PerComponent(engine::Vector3 start, engine::Vector3 end, float value,
                             float (*ease)(float, float, float)) {
    return {ease(start.x, end.x, value), ease(start.y, end.y, value), ease(start.z, end.z, value)};
}

}  // namespace

float Linear(float value) {
    return engine::Mathf::Clamp01(value);
}
float Linear(float start, float end, float value) {
    return Ranged(start, end, Linear(value));
}

float Slerp(float value) {
    return value;
}
float Slerp(float start, float end, float value) {
    float d = end - start;
    // From 350 to 10, d is -340, so the way is 360 - 350 + 10 = 20 degrees upwards and halfway
    // gives 360. A difference of exactly 180 takes the direct way below.
    if (d < -180.0f) return start + (360.0f - start + end) * value;
    if (d > 180.0f) return start - (360.0f - end + start) * value;
    return start + d * value;
}

float Spring(float value) {
    // Without the clamp, a value above 1 would make the base 1 - c negative, and pow with the
    // exponent 2.2 would return NaN.
    float c = engine::Mathf::Clamp01(value);
    float swing = std::sin(c * PI * (0.2f + 2.5f * c * c * c)) * std::pow(1.0f - c, 2.2f) + c;
    return swing * (1.0f + 1.2f * (1.0f - c));
}
float Spring(float start, float end, float value) {
    return Ranged(start, end, Spring(value));
}

float EaseInQuad(float value) {
    return value * value;
}
float EaseInQuad(float start, float end, float value) {
    return Ranged(start, end, EaseInQuad(value));
}
float EaseOutQuad(float value) {
    // The same as 1 - (1 - value)^2, so 0.5 gives 0.75.
    return -value * (value - 2.0f);
}
float EaseOutQuad(float start, float end, float value) {
    return Ranged(start, end, EaseOutQuad(value));
}
float EaseInOutQuad(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return 0.5f * u * u;
    // At u = 1 this is -0.5 * (0 - 1) = 0.5, the value the first half ends on.
    return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}
float EaseInOutQuad(float start, float end, float value) {
    return Ranged(start, end, EaseInOutQuad(value));
}

float EaseInCubic(float value) {
    return value * value * value;
}
float EaseInCubic(float start, float end, float value) {
    return Ranged(start, end, EaseInCubic(value));
}
float EaseOutCubic(float value) {
    float w = value - 1.0f;
    // w runs from -1 to 0, which puts the flat part of the cube at the end: 0.5 gives -0.125 + 1 =
    // 0.875.
    return w * w * w + 1.0f;
}
float EaseOutCubic(float start, float end, float value) {
    return Ranged(start, end, EaseOutCubic(value));
}
float EaseInOutCubic(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u;
    float w = u - 2.0f;
    // w is -1 where this half begins, giving 0.5 * (-1 + 2) = 0.5, and 0 at the end, giving 1.
    return 0.5f * (w * w * w + 2.0f);
}
float EaseInOutCubic(float start, float end, float value) {
    return Ranged(start, end, EaseInOutCubic(value));
}

float EaseInQuart(float value) {
    return value * value * value * value;
}
float EaseInQuart(float start, float end, float value) {
    return Ranged(start, end, EaseInQuart(value));
}
float EaseOutQuart(float value) {
    float w = value - 1.0f;
    // An even power drops the sign of w, so the curve is negated here, where the cubic and quintic
    // forms just add 1: 0.5 gives -(0.0625 - 1) = 0.9375.
    return -(w * w * w * w - 1.0f);
}
float EaseOutQuart(float start, float end, float value) {
    return Ranged(start, end, EaseOutQuart(value));
}
float EaseInOutQuart(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u;
    float w = u - 2.0f;
    return -0.5f * (w * w * w * w - 2.0f);
}
float EaseInOutQuart(float start, float end, float value) {
    return Ranged(start, end, EaseInOutQuart(value));
}

float EaseInQuint(float value) {
    return value * value * value * value * value;
}
float EaseInQuint(float start, float end, float value) {
    return Ranged(start, end, EaseInQuint(value));
}
float EaseOutQuint(float value) {
    float w = value - 1.0f;
    return w * w * w * w * w + 1.0f;
}
float EaseOutQuint(float start, float end, float value) {
    return Ranged(start, end, EaseOutQuint(value));
}
float EaseInOutQuint(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u * u;
    float w = u - 2.0f;
    return 0.5f * (w * w * w * w * w + 2.0f);
}
float EaseInOutQuint(float start, float end, float value) {
    return Ranged(start, end, EaseInOutQuint(value));
}

float EaseInSine(float value) {
    return 1.0f - std::cos(value * (PI * 0.5f));
}
float EaseInSine(float start, float end, float value) {
    return Ranged(start, end, EaseInSine(value));
}
engine::Vector3 EaseInSine(engine::Vector3 start, engine::Vector3 end, float value) {
    return PerComponent(start, end, value, &EaseInSine);
}
float EaseOutSine(float value) {
    return std::sin(value * (PI * 0.5f));
}
float EaseOutSine(float start, float end, float value) {
    return Ranged(start, end, EaseOutSine(value));
}
engine::Vector3 EaseOutSine(engine::Vector3 start, engine::Vector3 end, float value) {
    return PerComponent(start, end, value, &EaseOutSine);
}
float EaseInOutSine(float value) {
    // Half a cosine wave already eases at both ends, so this in-out curve needs no branch at 0.5.
    return -0.5f * (std::cos(PI * value) - 1.0f);
}
float EaseInOutSine(float start, float end, float value) {
    return Ranged(start, end, EaseInOutSine(value));
}

float EaseInExpo(float value) {
    // Exactly 1 at value 1, but 2^-10, about 0.001, at value 0; EaseOutExpo mirrors this, exact at
    // 0 and about 0.999 at 1.
    return std::exp2(10.0f * (value - 1.0f));
}
float EaseInExpo(float start, float end, float value) {
    return Ranged(start, end, EaseInExpo(value));
}
float EaseOutExpo(float value) {
    return 1.0f - std::exp2(-10.0f * value);
}
float EaseOutExpo(float start, float end, float value) {
    return Ranged(start, end, EaseOutExpo(value));
}
float EaseInOutExpo(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return 0.5f * std::exp2(10.0f * (u - 1.0f));
    return 0.5f * (2.0f - std::exp2(-10.0f * (u - 1.0f)));
}
float EaseInOutExpo(float start, float end, float value) {
    return Ranged(start, end, EaseInOutExpo(value));
}

float EaseInCirc(float value) {
    // The root needs value * value to be at most 1; past that the result is NaN, not an
    // extrapolation.
    return -(std::sqrt(1.0f - value * value) - 1.0f);
}
float EaseInCirc(float start, float end, float value) {
    return Ranged(start, end, EaseInCirc(value));
}
float EaseOutCirc(float value) {
    float w = value - 1.0f;
    // Here the root is real for values from 0 to 2, since w is measured from 1.
    return std::sqrt(1.0f - w * w);
}
float EaseOutCirc(float start, float end, float value) {
    return Ranged(start, end, EaseOutCirc(value));
}
engine::Vector3 EaseOutCirc(engine::Vector3 start, engine::Vector3 end, float value) {
    return PerComponent(start, end, value, &EaseOutCirc);
}
float EaseInOutCirc(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
    float w = u - 2.0f;
    return 0.5f * (std::sqrt(1.0f - w * w) + 1.0f);
}
float EaseInOutCirc(float start, float end, float value) {
    return Ranged(start, end, EaseInOutCirc(value));
}

float EaseOutBounce(float value) {
    constexpr float k = 7.5625f;
    if (value < 1.0f / 2.75f) return k * value * value;
    if (value < 2.0f / 2.75f) {
        float w = value - 1.5f / 2.75f;
        return k * w * w + 0.75f;
    }
    // Both neighbouring arcs come to 1 here, 0.0625 + 0.9375 and 0.015625 + 0.984375, so rounding
    // at the boundary causes no visible jump.
    if (static_cast<double>(value) < 2.5 / 2.75) {
        float w = value - 2.25f / 2.75f;
        return k * w * w + 0.9375f;
    }
    float w = value - 2.625f / 2.75f;
    return k * w * w + 0.984375f;
}
float EaseOutBounce(float start, float end, float value) {
    return Ranged(start, end, EaseOutBounce(value));
}
float EaseInBounce(float value) {
    // The out curve turned round in both time and height: 0.5 gives about 1 - 0.7656 = 0.2344.
    return 1.0f - EaseOutBounce(1.0f - value);
}
float EaseInBounce(float start, float end, float value) {
    return Ranged(start, end, EaseInBounce(value));
}
float EaseInOutBounce(float value) {
    // Each half squeezes a whole bounce into half the time and height: 0.25 looks up the out curve
    // at 0.5 and gives about 0.117.
    if (value < 0.5f) return 0.5f * (1.0f - EaseOutBounce(1.0f - value * 2.0f));
    return 0.5f * EaseOutBounce(value * 2.0f - 1.0f) + 0.5f;
}
float EaseInOutBounce(float start, float end, float value) {
    return Ranged(start, end, EaseInOutBounce(value));
}

float EaseInBack(float value) {
    // Negative until value passes kBack / kBackPlusOne, about 0.63, so the motion first backs away
    // from start: 0.5 gives about -0.088.
    return value * value * (kBackPlusOne * value - kBack);
}
float EaseInBack(float start, float end, float value) {
    return Ranged(start, end, EaseInBack(value));
}
float EaseOutBack(float value) {
    float w = value - 1.0f;
    // The mirrored overshoot goes past the end before settling: 0.5 gives about 1.088.
    return w * w * (kBackPlusOne * w + kBack) + 1.0f;
}
float EaseOutBack(float start, float end, float value) {
    return Ranged(start, end, EaseOutBack(value));
}
float EaseInOutBack(float value) {
    float u = value * 2.0f;
    if (u < 1.0f) return 0.5f * (u * u * (kBackInOutPlusOne * u - kBackInOut));
    float w = u - 2.0f;
    // At w = -1 the bracket is -1 + 2, so this half starts at 0.5, where the first one stops.
    return 0.5f * (w * w * (kBackInOutPlusOne * w + kBackInOut) + 2.0f);
}
float EaseInOutBack(float start, float end, float value) {
    return Ranged(start, end, EaseInOutBack(value));
}

float EaseInElastic(float value) {
    // The formula would leave about -0.0005 at 0, so both ends are returned directly.
    if (value == 0.0f) return 0.0f;
    if (value == 1.0f) return 1.0f;
    float w = value - 1.0f;
    return -std::exp2(10.0f * w) * ElasticSine(w);
}
float EaseInElastic(float start, float end, float value) {
    if (value == 0.0f) return start;
    // Tested again because start + (end - start) can round to something other than end.
    if (value == 1.0f) return end;
    return Ranged(start, end, EaseInElastic(value));
}
float EaseOutElastic(float value) {
    if (value == 0.0f) return 0.0f;
    if (value == 1.0f) return 1.0f;
    return std::exp2(-10.0f * value) * ElasticSine(value) + 1.0f;
}
float EaseOutElastic(float start, float end, float value) {
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    return Ranged(start, end, EaseOutElastic(value));
}
float EaseInOutElastic(float value) {
    if (value == 0.0f) return 0.0f;
    if (value == 1.0f) return 1.0f;
    float u = value * 2.0f;
    // w runs from -1 to 1 with 0 in the middle, where ElasticSine is -1 and both halves give 0.5.
    float w = u - 1.0f;
    if (u < 1.0f) return -0.5f * std::exp2(10.0f * w) * ElasticSine(w);
    return 0.5f * std::exp2(-10.0f * w) * ElasticSine(w) + 1.0f;
}
float EaseInOutElastic(float start, float end, float value) {
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    return Ranged(start, end, EaseInOutElastic(value));
}

float Punch(float amplitude, float value) {
    // The unshifted sine is not 0 at value 1, where about 0.0008 of the amplitude would remain, so
    // the end is forced to rest.
    if (value == 0.0f || value == 1.0f) return 0.0f;
    return std::exp2(-10.0f * value) * amplitude * std::sin(value * (2.0f * PI) / kElasticPeriod);
}

}  // namespace Lumoworks::Utilities::EaseFunctionHelper
