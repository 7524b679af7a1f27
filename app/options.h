#pragma once
// The game's command line.

#include <optional>
#include <string>

#include "engine/core/log.h"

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
    // The lowest level the console prints; by default warning headless, info with a window.
    std::optional<engine::LogLevel> logLevel;
};

// Nothing (with the reason in error) when the command line is not understood.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
// The flags, one line each; the data folder's line names the default folder.
std::string Usage(const std::string& defaultDataDir);

}  // namespace app
