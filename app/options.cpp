/*
 * Turns the command line into an Options value, or into an error text and no value. ParseOptions
 * walks the arguments once from left to right, and a flag that takes a value consumes the next
 * argument as well. The first problem ends the walk, so a partly read command line never reaches
 * the caller. When a flag is repeated, the last value wins. An optional field stays empty if its
 * flag is absent, which keeps a flag left out distinct from one given as 0.
 */
#include "app/options.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace app {

namespace {

// Accepts the text only if all of it is a number that fits T and is at least min: from_chars
// reports overflow through ec, and a ptr short of end means trailing characters. With min 0, "12"
// passes, while "12x", " 12", "+12" and "-1" fail. out may have been written even when the result
// is false, as it is for "-1".
template <class T>
bool ParseNumber(const char* text, T& out, T min) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= min;
}

}  // namespace

std::string Usage(const std::string& defaultDataDir) {
    return "Usage: lumo_game [flags]\n"
           "  --help            the flags, one line each\n"
           "  --headless        no window, virtual clock, the bot plays\n"
           "  --frames N        quit (through the quit notice) after N frames\n"
           "  --levels N        quit after N levels have completed\n"
           "  --seed S          seed of the global random generator at start\n"
           "  --data-dir DIR    the persistent data folder (save file, preference store, SDK "
           "record); by default " +
           defaultDataDir +
           "\n"
           "  --remote-config FILE  the values the remote-configuration stand-in serves\n"
           "  --sdk-config FILE the SDK stand-ins' script (latencies, fills, failures, consent)\n"
           "  --screenshot FILE on screen: write the last frame to a PNG when quitting\n"
           "  --log-level LEVEL the lowest level of log lines printed: error, warning, info or "
           "debug (by default warning headless, info with a window)\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as a flag. The next argument
        // is taken whatever it looks like: after --data-dir, the text "--headless" would be the
        // folder's name.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so an unknown flag later in the line still ends in an
            // error instead of the help.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            const char* v = value();
            long n = 0;
            if (!v) return std::nullopt;
            // T is deduced from both n and the minimum, so the literal has to be a long like n.
            if (!ParseNumber(v, n, 0L)) {
                error = "--frames takes a whole number of 0 or more";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--levels") {
            const char* v = value();
            int n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(v, n, 0)) {
                error = "--levels takes a whole number of 0 or more";
                return std::nullopt;
            }
            o.levels = n;
        } else if (arg == "--seed") {
            const char* v = value();
            int n = 0;
            if (!v) return std::nullopt;
            // The lowest int as minimum lets negative seeds through; only malformed or overflowing
            // text is refused.
            if (!ParseNumber(v, n, std::numeric_limits<int>::min())) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            o.seed = n;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return std::nullopt;
            // value() catches a missing argument only; one that is present but empty is refused
            // here.
            if (!*v) {
                error = "--data-dir takes a folder";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (arg == "--remote-config" || arg == "--sdk-config") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (!*v) {
                error = arg + " takes a file";
                return std::nullopt;
            }
            (arg == "--sdk-config" ? o.sdkConfig : o.remoteConfig) = v;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (!*v) {
                error = "--screenshot takes a file";
                return std::nullopt;
            }
            o.screenshot = v;
        } else if (arg == "--log-level") {
            const char* v = value();
            if (!v) return std::nullopt;
            engine::LogLevel level;
            if (!engine::Log::ParseLevel(v, level)) {
                error = "--log-level takes error, warning, info or debug";
                return std::nullopt;
            }
            o.logLevel = level;
        } else {
            // Bare words end up here too, as there are no positional arguments.
            error = "unknown flag " + arg;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
