/*
 * Escapes each value and passes it to fmt as an argument of the given format. Since values are
 * arguments and not part of the format, braces inside them are printed as they are.
 */
#include "framework/rich_text_format.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "framework/lumo_log.h"

namespace Lumoworks::Framework::RichTextFormat {

namespace {
constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        // "<b>" becomes "<", the joiner, then "b>", which no longer reads as a tag.
        if (c == '<') out += kWordJoiner;
    }
    return out;
}

std::string Format(const std::string& format, const std::vector<std::string>& values,
                   const std::string& tag) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& value : values)
        args.push_back(Escape(value));
    try {
        // A format that asks for "{1}" when one value was given throws here; surplus values are
        // ignored without an error.
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& error) {
        LumoLog::LogE(tag, "The text \"" + format + "\" is no format for " +
                               std::to_string(values.size()) + " values (" + error.what() +
                               "); it is shown as it is.");
        return format;
    }
}

}  // namespace Lumoworks::Framework::RichTextFormat
