#pragma once

namespace Lumoworks::Framework {

struct LumoFrameworkVersion {
    // Sent as a crash-reporting key when start-up reaches the game.
    static constexpr const char* VERSION = "2.4.16";
};

}  // namespace Lumoworks::Framework
