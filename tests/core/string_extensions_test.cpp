/*
 * Checks the text helpers by giving them short inputs and comparing the exact output, mostly
 * through tables of input and expected text. Non-ASCII input is written with escapes and shows
 * where characters, not bytes, are the unit. Each helper stands alone and the tests share no
 * state; the log is captured only for the one call that warns. The JSON formatter is checked both
 * by its exact layout and by parsing its output again.
 */
#include "core/string_extensions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Lumoworks {
namespace {

using StrCase = std::pair<const char*, const char*>;

TEST(StringExtensionsTest, RemoveFirstInstanceOfString) {
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("aXbX", "X"), "abX");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("aXXb", "XX"), "ab");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", "X"), "abc");
    // An empty pattern matches at the start of any string, yet the text must come back unchanged.
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", ""), "abc");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("", "X"), "");
    // Matching respects case: the capital X at the front is passed over and the small one removed.
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("Xx", "x"), "X");
}

TEST(StringExtensionsTest, TruncateCountsCharactersNotBytes) {
    EXPECT_EQ(StringExtensions::Truncate("abc", 5), "abc");
    EXPECT_EQ(StringExtensions::Truncate("abc", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("", 3), "");
    EXPECT_EQ(StringExtensions::Truncate("abc", 0), "");
    // The accented e takes two bytes in UTF-8, so two characters are three bytes here; a cut after
    // two bytes would split it.
    EXPECT_EQ(StringExtensions::Truncate("h\u00e9llo", 2), "h\u00e9");
    EXPECT_EQ(StringExtensions::Truncate("\u65e5\u672c\u8a9e", 2), "\u65e5\u672c");
    // U+1F600 takes four bytes in UTF-8 and two units in UTF-16, but counts as one character.
    EXPECT_EQ(StringExtensions::Truncate("a\U0001F600b", 2), "a\U0001F600");
}

TEST(StringExtensionsTest, TruncateToANegativeLengthLogsAndGivesEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(StringExtensions::Truncate("abc", -1), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot truncate to -1 characters"), 1);
}

TEST(StringExtensionsTest, RemoveAllWhiteSpacesIncludingUnicodeSpaces) {
    // The no-break space U+00A0, the ideographic space U+3000, the em space U+2003 and the
    // next-line control U+0085 all go. U+200B stays, because Unicode does not class it as white
    // space despite its zero-width space name.
    const StrCase cases[] = {
        {" a b\tc\n d \r\v\f", "abcd"},
        {"a\u00a0b\u3000c\u2003d\u0085e", "abcde"},
        {"h\u00e9llo w\u00f6rld", "h\u00e9llow\u00f6rld"},
        {"a\u200bb", "a\u200bb"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces(text), expected) << text;
    }
}

TEST(StringExtensionsTest, EscapeURLPercentEncodesAndWritesSpacesAsPercent20) {
    // Bytes are encoded one by one, so the accented e gives %C3 and %A9. Letters, digits and
    // -_.!*'() pass through, while the tilde is encoded.
    const StrCase cases[] = {
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"https://x.com/?q=1&r=2", "https%3A%2F%2Fx.com%2F%3Fq%3D1%26r%3D2"},
        {"AZaz09-_.!*'()", "AZaz09-_.!*'()"},
        {"~#%", "%7E%23%25"},
        {"\u00e9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::EscapeURL(text), expected) << text;
    }
}

TEST(StringExtensionsTest, ToTitleCase) {
    // A word wholly in capitals is kept, so NASA stays while McDONALD becomes Mcdonald. An
    // apostrophe does not start a new word, but a hyphen, underscore, full stop or dash does.
    // Digits inside a word do not break it, though the first letter after leading digits is
    // raised, as in 123Abc. The byte 0xff is not valid UTF-8 and passes through; its literal is
    // split so that the hex escape does not take in the letters after it.
    const StrCase cases[] = {
        {"hello world", "Hello World"},
        {"hELLO wORLD", "Hello World"},
        {"NASA launches", "NASA Launches"},
        {"McDONALD", "Mcdonald"},
        {"don't stop", "Don't Stop"},
        {"DON'T STOP", "DON'T STOP"},
        {"it\u2019s late", "It\u2019s Late"},
        {"hello-world_again.now", "Hello-World_Again.Now"},
        {"abc123def 123abc", "Abc123def 123Abc"},
        {"\u00e9lan vital", "\u00c9lan Vital"},
        {"\u00c9COLE fran\u00c7AISE", "\u00c9COLE Fran\u00e7aise"},
        {"stra\u00dfe", "Stra\u00dfe"},
        {"\u00ffes", "\u0178es"},
        {"\u65e5\u672c hello", "\u65e5\u672c Hello"},
        {"x\u2014y", "X\u2014Y"},
        {"  spaced  out ", "  Spaced  Out "},
        {"\xff"
         "abc",
         "\xff"
         "Abc"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::ToTitleCase(text), expected) << text;
    }
}

TEST(StringExtensionsTest, StringToDateTimeFallsBackToTheDefault) {
    engine::DateTime fallback(2000, 1, 1);
    EXPECT_EQ(StringExtensions::StringToDateTime("", fallback), fallback);
    EXPECT_EQ(StringExtensions::StringToDateTime("not a date", fallback), fallback);
    // Well formed, but February has no 30th day, so it must not roll over into March.
    EXPECT_EQ(StringExtensions::StringToDateTime("2026-02-30", fallback), fallback);
    EXPECT_EQ(StringExtensions::StringToDateTime("2026-12-26T04:15:00Z", fallback),
              engine::DateTime(2026, 12, 26, 4, 15, 0));
    // The slash form is read with the month first; 26 could not be a month.
    EXPECT_EQ(StringExtensions::StringToDateTime("12/26/2026 04:15:00", fallback),
              engine::DateTime(2026, 12, 26, 4, 15, 0));
}

TEST(StringExtensionsTest, ToCurrencySymbolTakesTheFirstCultureWithTheCode) {
    // Codes match in any letter case. An unknown, short or empty code comes back as it was given.
    const StrCase cases[] = {
        {"USD", "$"},      {"usd", "$"},  {"EUR", "\u20ac"}, {"GBP", "\u00a3"}, {"JPY", "\u00a5"},
        {"TRY", "\u20ba"}, {"BrL", "R$"}, {"XYZ", "XYZ"},    {"", ""},          {"US", "US"},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(StringExtensions::ToCurrencySymbol(code), expected) << code;
    }
}

TEST(StringExtensionsTest, FormatJsonIndentsByDepth) {
    std::string json = R"({"a":1,"b":[true,false],"c":{"d":"x, y: {z}"}})";
    EXPECT_EQ(StringExtensions::FormatJson(json, "  "),
              "{\n"
              "  \"a\": 1,\n"
              "  \"b\": [\n"
              "    true,\n"
              "    false\n"
              "  ],\n"
              "  \"c\": {\n"
              "    \"d\": \"x, y: {z}\"\n"
              "  }\n"
              "}");
    // Spaces outside strings are dropped before the new layout is made, so the input's own spacing
    // and its final newline leave no trace.
    EXPECT_EQ(StringExtensions::FormatJson(" { \"a\" :\t[ 1 , 2 ] }\n", "\t"),
              "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t]\n}");
    EXPECT_EQ(StringExtensions::FormatJson("", "  "), "");
}

TEST(StringExtensionsTest, FormatJsonLeavesStringContentsAlone) {
    // The hard cases are a quote after a backslash, which stays inside the string, and a quote
    // after an escaped backslash, which ends it. In "C:\\" the second backslash is itself escaped,
    // so the next quote closes the string.
    const char* documents[] = {
        R"({"a":"say \"hi, there\" {now}","b":1})",
        R"({"p":"C:\\","q":"a b, c: d","r":["x\\\"y", " [ ] "]})",
        R"([{"k":"\u00e9 \n"},{},[],"tail \\"])",
    };
    for (const char* document : documents) {
        std::string formatted = StringExtensions::FormatJson(document, "  ");
        // Comparing the parsed values ignores layout and fails if any string content was changed.
        EXPECT_EQ(nlohmann::json::parse(formatted), nlohmann::json::parse(document)) << formatted;
    }
    EXPECT_EQ(StringExtensions::FormatJson(R"({"p":"C:\\","q":"a b"})", " "),
              "{\n \"p\": \"C:\\\\\",\n \"q\": \"a b\"\n}");
}

TEST(StringExtensionsTest, FormatJsonNeverIndentsBelowTheTop) {
    // The depth starts at 0 and stays there for both closing brackets, so each gets a newline
    // without indent. The opening brace then raises it to 1, which gives a newline and one indent
    // of two spaces.
    EXPECT_EQ(StringExtensions::FormatJson("]}{", "  "), "\n]\n}{\n  ");
}

}  // namespace
}  // namespace Lumoworks
