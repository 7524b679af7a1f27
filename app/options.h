#pragma once
// The game's command line.

#include <optional>
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<long> frames;
    std::optional<int> levels;
    std::optional<int> seed;
    std::optional<std::string> dataDir;
    // The values the remote-configuration stand-in serves, and the SDK stand-ins' script.
    std::optional<std::string> remoteConfig;
    std::optional<std::string> sdkConfig;
    // On screen: the PNG file the last frame is written to when quitting.
    std::optional<std::string> screenshot;
};

// Nothing (with the reason in error) when the command line is not understood.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
