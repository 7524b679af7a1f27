#pragma once
// The suffix table of large amounts.

#include <array>
#include <string_view>

namespace Lumoworks::ExtensionHelpers {

namespace detail {

inline constexpr int kSuffixCount = 681;

struct SuffixChars {
    char text[kSuffixCount][3]{};
};

// "k", "m", "b", "t", "q", then "aa" to "zz" with the first letter varying slowest.
constexpr SuffixChars BuildSuffixChars() {
    SuffixChars chars;
    constexpr char kFirst[] = "kmbtq";
    int i = 0;
    for (; kFirst[i] != '\0'; ++i)
        chars.text[i][0] = kFirst[i];
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b, ++i) {
            chars.text[i][0] = a;
            chars.text[i][1] = b;
        }
    }
    return chars;
}

inline constexpr SuffixChars kSuffixChars = BuildSuffixChars();

constexpr std::array<std::string_view, kSuffixCount> BuildSuffixes() {
    std::array<std::string_view, kSuffixCount> suffixes{};
    for (int i = 0; i < kSuffixCount; ++i)
        suffixes[i] = std::string_view(kSuffixChars.text[i]);
    return suffixes;
}

}  // namespace detail

// Entry i stands for 1000^(i + 1).
inline constexpr std::array<std::string_view, detail::kSuffixCount> CURRENCY_ABBREVATIONS =
    detail::BuildSuffixes();

}  // namespace Lumoworks::ExtensionHelpers
