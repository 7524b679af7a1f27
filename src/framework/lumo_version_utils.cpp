/*
 * Turns dotted version texts into lists of integers and orders them position by position.
 * CompareVersions sends both texts through VersionStringToInts, which strips the suffix, cuts at
 * the dots and hands each piece to ReadPiece; a piece that ReadPiece refuses becomes 0 there.
 * VersionPiece then pads the shorter list with zeros. Nothing is kept between calls.
 * IsEqualVersion skips all of this and compares raw text, so "1.2" and "1.2.0" differ for it
 * although CompareVersions returns 0.
 */
#include "framework/lumo_version_utils.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Lumoworks::Framework::LumoVersionUtils {

namespace {

constexpr std::string_view kInternalSuffix = "_internal";

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One piece as a 32-bit integer in the invariant number style: blanks around it, one sign (in
// front, behind or as parentheses), "," between digits, an exponent; nothing when it does not
// read or does not fit.
std::optional<int> ReadPiece(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    bool signed_ = false;
    bool parens = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        signed_ = true;
        ++i;
    } else if (i < n && text[i] == '(') {
        negative = parens = signed_ = true;
        ++i;
    }

    // The significant digits, without leading zeros.
    std::string digits;
    // Needed beside digits because "000" leaves digits empty yet is a valid zero, while a piece
    // without a digit must be refused.
    bool anyDigit = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            anyDigit = true;
            if (!digits.empty() || text[i] != '0') digits += text[i];
        } else if (text[i] == ',' && anyDigit) {
            continue;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;

    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < n && IsDigit(text[j])) {
            // The cap keeps a long exponent from overflowing and is still far above the ten digits
            // allowed below. An "e" without digits after it is not consumed, so the end check
            // refuses the piece.
            for (; j < n && IsDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }

    // A trailing sign counts only when no sign or parenthesis came first, so "5-" reads as -5 and
    // "-5-" is refused.
    if (i < n && !signed_ && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (parens) {
        if (i >= n || text[i] != ')') return std::nullopt;
        ++i;
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i != n) return std::nullopt;

    if (digits.empty()) return 0;
    // "1200e-2" drops two zeros and gives 12; "120e-2" would drop the 2 and is refused.
    if (exponent < 0) {
        // Only zeros may be dropped: the value must stay whole.
        const size_t drop = static_cast<size_t>(-exponent);
        if (drop >= digits.size()) return std::nullopt;
        if (digits.find_first_not_of('0', digits.size() - drop) != std::string::npos)
            return std::nullopt;
        digits.resize(digits.size() - drop);
    } else {
        // "12e3" becomes 12000. Ten digits are the most a 32-bit value can have, and they fit
        // easily in the 64-bit sum below.
        if (digits.size() + static_cast<size_t>(exponent) > 10) return std::nullopt;
        digits.append(static_cast<size_t>(exponent), '0');
    }
    if (digits.size() > 10) return std::nullopt;
    int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    if (negative) value = -value;
    // Checked after the sign is applied, so -2147483648 passes while 2147483648 does not.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

int CompareVersions(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return 0;
    const std::vector<int> left = VersionStringToInts(a);
    const std::vector<int> right = VersionStringToInts(b);
    const int length = static_cast<int>(std::max(left.size(), right.size()));
    for (int i = 0; i < length; ++i) {
        // The first differing position decides: "1.2.10" against "1.2.9" compares 10 with 9 and
        // returns 1, where a text comparison would say the opposite.
        const int x = VersionPiece(left, i);
        const int y = VersionPiece(right, i);
        if (x < y) return -1;
        if (x > y) return 1;
    }
    return 0;
}

std::vector<int> VersionStringToInts(const std::string& version) {
    std::string text = version;
    for (size_t at = text.find(kInternalSuffix); at != std::string::npos;
         at = text.find(kInternalSuffix, at))
        text.erase(at, kInternalSuffix.size());
    std::vector<int> ints;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view piece =
            std::string_view(text).substr(start, dot == std::string::npos ? dot : dot - start);
        // A list entry is added even for an empty piece, so later pieces keep their position:
        // "1..3" gives 1, 0, 3.
        ints.push_back(ReadPiece(piece).value_or(0));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return ints;
}

int VersionPiece(const std::vector<int>& ints, int index) {
    return index >= 0 && index < static_cast<int>(ints.size()) ? ints[static_cast<size_t>(index)]
                                                               : 0;
}

bool IsEqualVersion(const std::string& a, const std::string& b) {
    return a == b;
}

}  // namespace Lumoworks::Framework::LumoVersionUtils
