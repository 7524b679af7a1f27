#pragma once
// String helpers. Texts are UTF-8; "characters" are code points and none is ever split.

#include <string>
#include <string_view>

#include "engine/io/datetime.h"

namespace Lumoworks::StringExtensions {

// The value without the first exact occurrence of removeString.
std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString);

// At most the first maxLength characters; a negative length (logged) gives an empty text.
std::string Truncate(std::string_view value, int maxLength);

// The value without any white space.
std::string RemoveAllWhiteSpaces(std::string_view str);

// Percent-encoded for a URL: letters, digits and "-_.!*'()" kept, a space as "%20", every other
// byte as "%XX".
std::string EscapeURL(std::string_view url);

// Each word's first letter upper case and the rest lower case; words entirely in capitals stay.
// Case changes cover ASCII and Latin-1 letters.
std::string ToTitleCase(std::string_view value);

// The date-time the text holds (engine::DateTime::Parse), else defaultValue.
engine::DateTime StringToDateTime(std::string_view value, engine::DateTime defaultValue);

// The symbol of an ISO 4217 currency code ("usd" -> "$"); the code itself when unknown.
std::string ToCurrencySymbol(std::string_view isoCode);

// JSON text re-indented: one member or item a line, indent repeated for each level of depth.
std::string FormatJson(std::string_view json, std::string_view indent);

}  // namespace Lumoworks::StringExtensions
