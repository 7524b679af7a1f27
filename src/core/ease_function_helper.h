#pragma once
// Easing curves. Each ease has a normalised form f(t) and a ranged form start + (end - start) *
// f(t). Apart from Linear and Spring, t is not clamped, so values outside [0, 1] extrapolate.

#include "engine/core/math.h"

namespace Lumoworks::Utilities::EaseFunctionHelper {

float Linear(float value);
float Linear(float start, float end, float value);

// Angles in degrees, along the shorter way round; the result is not wrapped into [0, 360).
float Slerp(float value);
float Slerp(float start, float end, float value);

float Spring(float value);
float Spring(float start, float end, float value);

float EaseInQuad(float value);
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float value);
float EaseInOutQuad(float start, float end, float value);

float EaseInCubic(float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float value);
float EaseInOutCubic(float start, float end, float value);

float EaseInQuart(float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float value);
float EaseInOutQuart(float start, float end, float value);

float EaseInQuint(float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float value);
float EaseInOutQuint(float start, float end, float value);

float EaseInSine(float value);
float EaseInSine(float start, float end, float value);
engine::Vector3 EaseInSine(engine::Vector3 start, engine::Vector3 end, float value);
float EaseOutSine(float value);
float EaseOutSine(float start, float end, float value);
engine::Vector3 EaseOutSine(engine::Vector3 start, engine::Vector3 end, float value);
float EaseInOutSine(float value);
float EaseInOutSine(float start, float end, float value);

float EaseInExpo(float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float value);
float EaseInOutExpo(float start, float end, float value);

float EaseInCirc(float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float value);
float EaseOutCirc(float start, float end, float value);
engine::Vector3 EaseOutCirc(engine::Vector3 start, engine::Vector3 end, float value);
float EaseInOutCirc(float value);
float EaseInOutCirc(float start, float end, float value);

float EaseInBounce(float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float value);
float EaseInOutBounce(float start, float end, float value);

float EaseInBack(float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float value);
float EaseInOutBack(float start, float end, float value);

// The ranged forms return start and end exactly at t = 0 and t = 1.
float EaseInElastic(float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float value);
float EaseInOutElastic(float start, float end, float value);

// A decaying swing around 0 that is 0 at t = 0 and t = 1.
float Punch(float amplitude, float value);

}  // namespace Lumoworks::Utilities::EaseFunctionHelper
