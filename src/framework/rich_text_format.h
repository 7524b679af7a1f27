#pragma once
// Puts plain values into the format of a rich text: the text's own (editor) format gets the values
// as its "{0}", "{1}", ... arguments, each with its markup escaped, so that a value is shown as
// it is and is never read as a tag or as a format.

#include <string>
#include <string_view>
#include <vector>

namespace Lumoworks::Framework::RichTextFormat {

// The text with every tag opening made inert: a zero-width word joiner (U+2060) follows each "<".
std::string Escape(std::string_view text);

// The format with the escaped values in place; the format unchanged (an error logged under the
// tag) when it is not a valid format for that many values.
std::string Format(const std::string& format, const std::vector<std::string>& values,
                   const std::string& tag);

}  // namespace Lumoworks::Framework::RichTextFormat
