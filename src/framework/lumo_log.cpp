/*
 * Hands each message to OnLog first, then prints it to the engine log if the level allows.
 * Listeners get the bare tag and message, without the time stamp that Format adds. Level and event
 * are static, so one setting governs all callers.
 */
#include "framework/lumo_log.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/log.h"

namespace Lumoworks::Framework {

namespace {

// Local wall clock as "2026-12-26 04:15:00".
std::string LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 126 and 11 print as 2026 and 12.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

void LumoLog::Log(const std::string& tag, const std::string& message) {
    OnLog.Invoke(tag, message);
    // Formatting inside the check spares hidden lines the clock read.
    if (logLevel == LumoLogLevel::DEBUG) engine::Log::Debug(Format(tag, message));
}

void LumoLog::LogW(const std::string& tag, const std::string& message) {
    OnLog.Invoke(tag, message);
    if (logLevel == LumoLogLevel::WARNING || logLevel == LumoLogLevel::DEBUG)
        engine::Log::Warning(Format(tag, message));
}

void LumoLog::LogE(const std::string& tag, const std::string& message) {
    OnLog.Invoke(tag, message);
    engine::Log::Error(Format(tag, message));
}

std::string LumoLog::Format(const std::string& tag, const std::string& message) {
    return fmt::format("{0} - {1}/{2}: {3}", LocalNow(), "LumoFramework", tag, message);
}

void LumoLog::SetLogLevel(LumoLogLevel level) {
    logLevel = level;
}

}  // namespace Lumoworks::Framework
