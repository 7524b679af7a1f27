#pragma once
// Number text and small helpers for integers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Lumoworks::IntegerExtensions {

// Below 1000 the plain digits; above, DoubleExtensions::AbbrivateNum's three characters and suffix.
std::string AbbrivateNum(uint64_t num);

// Below 1000 the plain digits; above, two decimals and a suffix: 12,345 -> "12.35k".
std::string AbbrivateNum(int num);

// "1st", "2nd", "3rd", "4th", "11th", "21st", ...
std::string GetOrderText(int index);

// x inside min..max, with or without the ends; a reversed range holds nothing.
bool Between(int x, int min, int max, bool inclusive);

// val multiplied pow times; 1 when pow <= 0. Saturates (logged) instead of overflowing.
int Pow(int val, int pow);

// a's items followed by b's.
std::vector<int> AddRange(const std::vector<int>& a, const std::vector<int>& b);

// A code 0xRRGGBBAA as a colour.
engine::Color ToColor(uint32_t colorCode);
engine::Color ToColor(int colorCode);

}  // namespace Lumoworks::IntegerExtensions
