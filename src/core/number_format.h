#pragma once
// Number texts in the invariant English form ("," between digit groups, "." before decimals).
// Halves round away from zero; NaN and infinities read "NaN", "Infinity" and "-Infinity".

#include <string>

namespace Lumoworks::NumberFormat {

// "#": rounded to a whole number, digits only; empty when the value rounds to 0.
std::string Digits(double value);

// "N0": rounded to a whole number, digits in groups of three.
std::string Grouped(double value);

// "0.00": rounded to two decimals.
std::string TwoDecimals(double value);

}  // namespace Lumoworks::NumberFormat
