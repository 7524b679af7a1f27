#pragma once
// Number text and small helpers for doubles.

#include <string>

namespace Lumoworks::DoubleExtensions {

// Below 1000 the value formatted "N0"; above, three significant characters and a suffix of
// ExtensionHelpers::CURRENCY_ABBREVATIONS: 1,500 -> "1.50k", 12,345 -> "12.3k", 10^18 -> "1.00aa".
std::string AbbrivateNum(double num);

// Rounded to a whole number, digits only; "0" when it rounds to 0.
std::string ToIntString(double value);

// val multiplied pow times; 1 when pow <= 0.
double Pow(double val, int pow);

double Clamp(double val, double min, double max);

}  // namespace Lumoworks::DoubleExtensions
