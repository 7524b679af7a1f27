#pragma once
// The publisher framework's logger: one tag per class, a level taken from the settings. Its lines
// go to the engine log at the engine's levels (information at debug), where the console's level
// filters them again.

#include <string>

#include "engine/core/event.h"

namespace Lumoworks::Framework {

enum class LumoLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2 };

class LumoLog {
  public:
    static inline LumoLogLevel logLevel = LumoLogLevel::ERROR;
    // Raised with (tag, message) by every call, whatever the level.
    static inline engine::Event<std::string, std::string> OnLog;

    // Information, printed only at DEBUG, as an engine debug line.
    static void Log(const std::string& tag, const std::string& message);
    // Warning, printed at WARNING and DEBUG.
    static void LogW(const std::string& tag, const std::string& message);
    // Error, printed at every level.
    static void LogE(const std::string& tag, const std::string& message);

    // "<local date and time> - LumoFramework/<tag>: <message>".
    static std::string Format(const std::string& tag, const std::string& message);
    static void SetLogLevel(LumoLogLevel level);
};

}  // namespace Lumoworks::Framework
