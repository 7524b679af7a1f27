/*
 * Decodes UTF-8 one code point at a time and builds truncation, white space removal, title casing
 * and JSON indenting on that; URL escaping works on single bytes and the currency look-up on a
 * fixed table. The functions that walk characters share one pattern: DecodeAt gives a value and
 * its byte size, the caller acts on it and advances by that size. An undecodable byte counts as an
 * item of size 1, so these loops always move on and copy such bytes unchanged. No state is kept
 * between calls.
 */
#include "core/string_extensions.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"

namespace Lumoworks::StringExtensions {

namespace {

// ---- UTF-8 ----

constexpr char32_t kInvalid = 0xFFFFFFFF;  // a byte that starts no valid sequence

struct CodePoint {
    char32_t value;
    size_t size;  // bytes
};

// Needs i < text.size(). The size returned is at least 1, which is what ends the callers' loops. A
// failure consumes one byte only, so decoding resumes at the very next byte and a valid character
// after a broken one is not lost. For the bytes C3 A9 the lead gives 3, and (3 << 6) | 0x29 makes
// 0xE9.
CodePoint DecodeAt(std::string_view text, size_t i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) return {byte, 1};
    size_t size = 0;
    char32_t value = 0;
    // The least value that needs this many bytes; anything below it is an overlong encoding.
    char32_t smallest = 0;
    if ((byte & 0xE0) == 0xC0) {
        size = 2;
        value = byte & 0x1F;
        smallest = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
        size = 3;
        value = byte & 0x0F;
        smallest = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
        size = 4;
        value = byte & 0x07;
        smallest = 0x10000;
    } else {
        return {kInvalid, 1};
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + size > text.size()) return {kInvalid, 1};
    for (size_t k = 1; k < size; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return {kInvalid, 1};
        value = (value << 6) | (next & 0x3F);
    }
    // C0 80 would decode to 0, which is below 0x80 and so overlong. Surrogates and values past
    // 0x10FFFF are not characters in UTF-8 either.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {kInvalid, 1};
    }
    return {value, size};
}

// The reverse of DecodeAt, without checks of its own: kInvalid must not come here, as it would be
// written as four meaningless bytes. 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// White space as regular expressions know it: ASCII, U+0085 and the Unicode space separators.
bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// ---- Title case ----

enum class CharKind {
    Upper,
    Lower,
    CaselessLetter,  // a letter without a case mapping here
    WordPart,        // digits, marks and unreadable bytes: inside words, never start one
    Separator,
};

CharKind KindOf(char32_t c) {
    // Must come first: kInvalid is a large number that passes all the range tests below and would
    // end up as a caseless letter, which ToTitleCase would then try to encode.
    if (c == kInvalid) return CharKind::WordPart;
    if (c >= 'A' && c <= 'Z') return CharKind::Upper;
    if (c >= 'a' && c <= 'z') return CharKind::Lower;
    // Apostrophes keep a word together: "don't", "o’clock".
    if ((c >= '0' && c <= '9') || c == '\'' || c == 0x2019) return CharKind::WordPart;
    if (c < 0xC0) {
        // The micro sign is the one character below 0xC0, outside ASCII, that has an upper-case
        // form in ToUpper.
        if (c == 0xB5) return CharKind::Lower;
        if (c == 0xAA || c == 0xBA) return CharKind::CaselessLetter;
        if (c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE)) {
            return CharKind::WordPart;
        }
        return CharKind::Separator;  // controls, spaces, punctuation and symbols
    }
    if (c < 0x100) {
        // The multiplication and division signs sit in the middle of the Latin-1 letters.
        if (c == 0xD7 || c == 0xF7) return CharKind::Separator;
        return c < 0xDF ? CharKind::Upper : CharKind::Lower;
    }
    bool symbol = IsWhiteSpace(c) || (c >= 0x2000 && c <= 0x206F) ||  // punctuation
                  (c >= 0x20A0 && c <= 0x20CF) ||                     // currency
                  (c >= 0x2190 && c <= 0x2BFF) ||                     // arrows to shapes
                  (c >= 0x3000 && c <= 0x303F) ||                     // CJK punctuation
                  (c >= 0x1F000 && c <= 0x1FAFF);                     // pictographs
    // Whatever is left beyond Latin-1 counts as a letter without case, so a word written wholly in
    // Greek or Cyrillic passes through title casing unchanged.
    return symbol ? CharKind::Separator : CharKind::CaselessLetter;
}

bool IsLetter(CharKind kind) {
    return kind == CharKind::Upper || kind == CharKind::Lower || kind == CharKind::CaselessLetter;
}

char32_t ToUpper(char32_t c) {
    // 0xDF lies outside the range because it has no single Latin-1 capital; it falls through and
    // stays.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    // These two capitals lie outside Latin-1, so the fixed distance of 0x20 does not reach them.
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    return c;
}

char32_t ToLower(char32_t c) {
    // Without the exception for 0xD7, a multiplication sign would turn into the division sign,
    // 0xF7.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

void AppendLowered(std::string& out, std::string_view part) {
    for (size_t i = 0; i < part.size();) {
        CodePoint cp = DecodeAt(part, i);
        if (cp.value == kInvalid) {
            // The raw byte is copied, since kInvalid has no encoding.
            out += part[i];
        } else {
            AppendUtf8(out, ToLower(cp.value));
        }
        i += cp.size;
    }
}

// ---- Cultures ----

struct Culture {
    const char* name;
    const char* currencyCode;
    const char* currencySymbol;
};

// Specific cultures in lookup order: the first with a currency gives its symbol.
constexpr Culture kCultures[] = {
    {"en-US", "USD", "$"},    {"en-GB", "GBP", "£"},    {"de-DE", "EUR", "€"},
    {"fr-FR", "EUR", "€"},    {"es-ES", "EUR", "€"},    {"it-IT", "EUR", "€"},
    {"nl-NL", "EUR", "€"},    {"pt-PT", "EUR", "€"},    {"fi-FI", "EUR", "€"},
    {"el-GR", "EUR", "€"},    {"de-AT", "EUR", "€"},    {"en-IE", "EUR", "€"},
    {"ja-JP", "JPY", "¥"},    {"zh-CN", "CNY", "¥"},    {"zh-TW", "TWD", "NT$"},
    {"zh-HK", "HKD", "HK$"},  {"ko-KR", "KRW", "₩"},    {"tr-TR", "TRY", "₺"},
    {"ru-RU", "RUB", "₽"},  {"uk-UA", "UAH", "₴"},    {"pl-PL", "PLN", "zł"},
    {"cs-CZ", "CZK", "Kč"},   {"hu-HU", "HUF", "Ft"},   {"ro-RO", "RON", "lei"},
    {"bg-BG", "BGN", "лв."},  {"sv-SE", "SEK", "kr"},   {"nb-NO", "NOK", "kr"},
    {"da-DK", "DKK", "kr."},  {"de-CH", "CHF", "CHF"},  {"pt-BR", "BRL", "R$"},
    {"es-MX", "MXN", "$"},    {"es-AR", "ARS", "$"},    {"es-CO", "COP", "$"},
    {"es-CL", "CLP", "$"},    {"en-CA", "CAD", "$"},    {"en-AU", "AUD", "$"},
    {"en-NZ", "NZD", "$"},    {"en-SG", "SGD", "$"},    {"en-IN", "INR", "₹"},
    {"en-ZA", "ZAR", "R"},    {"en-NG", "NGN", "₦"},    {"he-IL", "ILS", "₪"},
    {"ar-SA", "SAR", "ر.س."}, {"ar-AE", "AED", "د.إ."}, {"ar-EG", "EGP", "ج.م."},
    {"id-ID", "IDR", "Rp"},   {"ms-MY", "MYR", "RM"},   {"th-TH", "THB", "฿"},
    {"vi-VN", "VND", "₫"},    {"fil-PH", "PHP", "₱"},
};

bool IsAsciiAlphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test has to come first: this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

}  // namespace

// The search is by bytes and respects case. An empty removeString is found at 0 and erases
// nothing, so the value comes back whole.
std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString) {
    std::string result(value);
    size_t at = result.find(removeString);
    if (at != std::string::npos) result.erase(at, removeString.size());
    return result;
}

std::string Truncate(std::string_view value, int maxLength) {
    if (maxLength < 0) {
        engine::Log::WarningF("StringExtensions: cannot truncate to {} characters, using 0",
                              maxLength);
        return {};
    }
    // A byte offset, while count runs in characters: cutting "né!" to 2 adds 1 and then 2 bytes,
    // so end is 3. A limit longer than the text stops at its end.
    size_t end = 0;
    for (int count = 0; count < maxLength && end < value.size(); ++count) {
        end += DecodeAt(value, end).size;
    }
    return std::string(value.substr(0, end));
}

std::string RemoveAllWhiteSpaces(std::string_view str) {
    std::string result;
    result.reserve(str.size());
    for (size_t i = 0; i < str.size();) {
        CodePoint cp = DecodeAt(str, i);
        // kInvalid is not white space, so undecodable bytes are kept.
        if (!IsWhiteSpace(cp.value)) result.append(str.substr(i, cp.size));
        i += cp.size;
    }
    return result;
}

std::string EscapeURL(std::string_view url) {
    static constexpr std::string_view kKept = "-_.!*'()";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(url.size());
    for (char ch : url) {
        // Unsigned, because the shift below must give an index from 0 to 15; a negative char would
        // index before kHex. The byte 0xC3 gives 12 and 3, written as "%C3".
        auto byte = static_cast<unsigned char>(ch);
        if (IsAsciiAlphanumeric(ch) || kKept.find(ch) != std::string_view::npos) {
            result += ch;
        } else if (ch == ' ') {
            result += "%20";  // form encoding's "+", made unambiguous
        } else {
            result += '%';
            result += kHex[byte >> 4];
            result += kHex[byte & 0x0F];
        }
    }
    return result;
}

// Alternates between two steps: items that are not letters are copied one by one, then a letter
// starts a word that runs to the next separator. "hELLO NASA" becomes "Hello NASA". Digits are
// copied before a word starts without opening one, so in "3d" the d is the first letter and the
// result is "3D".
std::string ToTitleCase(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    size_t i = 0;
    while (i < value.size()) {
        CodePoint cp = DecodeAt(value, i);
        CharKind kind = KindOf(cp.value);
        if (!IsLetter(kind)) {
            result.append(value.substr(i, cp.size));
            i += cp.size;
            continue;
        }
        AppendUtf8(result, ToUpper(cp.value));
        i += cp.size;
        // The rest of the word is lowered unless it holds no lower-case letter (an acronym).
        size_t restStart = i;
        // The first letter counts too: "iPHONE" has no lower-case letter after the i, yet it must
        // become "Iphone" and not pass for an acronym.
        bool hasLower = kind == CharKind::Lower;
        while (i < value.size()) {
            CodePoint next = DecodeAt(value, i);
            CharKind nextKind = KindOf(next.value);
            // The separator is not consumed here; the outer loop copies it on its next turn.
            if (nextKind == CharKind::Separator) break;
            hasLower = hasLower || nextKind == CharKind::Lower;
            i += next.size;
        }
        std::string_view rest = value.substr(restStart, i - restStart);
        if (hasLower) {
            AppendLowered(result, rest);
        } else {
            result.append(rest);
        }
    }
    return result;
}

engine::DateTime StringToDateTime(std::string_view value, engine::DateTime defaultValue) {
    // Empty text never reaches the parser; text it cannot read also ends in the default.
    if (value.empty()) return defaultValue;
    // The current culture is the invariant one here, so one parse serves both.
    std::optional<engine::DateTime> parsed = engine::DateTime::Parse(value);
    return parsed ? *parsed : defaultValue;
}

// Compares without regard to ASCII case. An unknown code is returned just as it was passed in, its
// case unchanged.
std::string ToCurrencySymbol(std::string_view isoCode) {
    for (const Culture& culture : kCultures) {
        if (EqualsIgnoringCase(culture.currencyCode, isoCode)) return culture.currencySymbol;
    }
    return std::string(isoCode);
}

// Rewrites the layout in one pass without checking that the text is valid JSON. White space
// outside strings is dropped and replaced by its own; strings are copied untouched. With an indent
// of two spaces, {"a":1} becomes an opening brace, an indented line "a": 1 and a closing brace on
// a line of its own.
std::string FormatJson(std::string_view json, std::string_view indent) {
    std::string result;
    int depth = 0;
    bool inString = false;
    bool escaped = false;  // inside a string, right after an escaping backslash
    // Captures depth by reference, so the branches below must change depth before they call it.
    auto lineBreak = [&] {
        result += '\n';
        for (int i = 0; i < depth; ++i)
            result.append(indent);
    };
    for (size_t i = 0; i < json.size();) {
        CodePoint cp = DecodeAt(json, i);
        // The first byte is enough to recognise JSON's punctuation: it is all ASCII, and no byte
        // of a longer UTF-8 sequence is below 0x80.
        char ch = json[i];
        if (inString) {
            result.append(json.substr(i, cp.size));
            // An escape covers exactly one character. In a string ending in two backslashes and a
            // quote, the second backslash clears the flag, so the quote closes the string.
            if (escaped) {
                escaped = false;
            } else if (ch == '\\') {
                escaped = true;
            } else if (ch == '"') {
                inString = false;
            }
        } else if (ch == '"') {
            inString = true;
            result += ch;
        } else if (ch == ':') {
            result += ": ";
        } else if (ch == ',') {
            result += ch;
            lineBreak();
        } else if (ch == '{' || ch == '[') {
            result += ch;
            ++depth;
            lineBreak();
        } else if (ch == '}' || ch == ']') {
            // Lowered before the break so that the closing bracket lines up with the line that
            // opened it. Surplus closing brackets leave the depth at 0.
            depth = std::max(depth - 1, 0);
            lineBreak();
            result += ch;
        } else if (!IsWhiteSpace(cp.value)) {
            result.append(json.substr(i, cp.size));
        }
        i += cp.size;
    }
    return result;
}

}  // namespace Lumoworks::StringExtensions
