#pragma once
// Number text, angle and small number helpers for floats.

#include <string>

#include "engine/core/math.h"

namespace Lumoworks::FloatExtensions {

// IntegerExtensions::AbbrivateNum on the value rounded down: 12,345.9 -> "12.35k".
std::string AbbrivateNum(float num);

// Rounded to a whole number, digits only; "0" when it rounds to 0.
std::string ToIntString(float value);

// Whether turning from angle1 to angle2 the short way (degrees) increases the angle.
bool IsClockwise(float angle1, float angle2);

// The angle brought into [-180, 180] or [0, 360] by whole turns.
float ToAngle180(float angle);
float ToAngle360(float angle);

// x inside min..max (either order), with or without the ends.
bool Between(float x, float min, float max, bool inclusive);

// val multiplied pow times; 1 when pow <= 0.
float Pow(float val, int pow);

// The unit direction of an angle in degrees.
engine::Vector2 DegreeToDirection(float deg);

// start + (end - start) * t, t clamped to 0..1, in 64 bits.
double Lerp(float t, double start, double end);

// True when numerator >= a random value in [0, denominator].
bool RandomChance(float numerator, float denominator);

}  // namespace Lumoworks::FloatExtensions
