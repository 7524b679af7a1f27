/*
 * Sends each log line to stderr and to the registered sinks. One process-wide LogState, guarded by
 * its mutex, holds the sinks and console settings; Write takes what it needs under the lock and
 * does its output after releasing it. LogCapture is built on the same calls: it registers a sink
 * that fills a buffer and can switch the console off until it is destroyed.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    // Counts upwards, so the id of a removed sink is not handed out again and the map keeps sinks
    // in the order they were added.
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    // Sinks are copied and called without the lock, since the mutex is not recursive and a sink
    // may itself log or add and remove sinks. A sink removed meanwhile can still receive this
    // line.
    std::vector<Sink> sinks;
    bool print = false;
    {
        std::lock_guard lock(State().mutex);
        for (auto& [id, sink] : State().sinks)
            sinks.push_back(sink);
        print = State().consoleEnabled && level >= State().consoleLevel;
    }
    if (print) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    for (auto& sink : sinks)
        sink(entry);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    std::lock_guard lock(State().mutex);
    return State().consoleLevel;
}

// The match is exact and case-sensitive; level is left untouched when the name is unknown.
bool Log::ParseLevel(std::string_view name, LogLevel& level) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (name == LevelName(l)) {
            level = l;
            return true;
        }
    return false;
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

struct LogCapture::Buffer {
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    buffer_ = std::make_shared<Buffer>();
    // The sink shares ownership of the buffer, so a Write that copied it earlier can still append
    // after the capture is gone.
    sink_ = Log::AddSink([buffer = buffer_](const LogEntry& e) {
        std::lock_guard lock(buffer->mutex);
        buffer->entries.push_back(e);
    });
    {
        // This scope must close before SetConsoleEnabled, which locks the same mutex.
        std::lock_guard lock(State().mutex);
        wasConsoleEnabled_ = State().consoleEnabled;
    }
    if (quiet_) Log::SetConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
    // Puts back the setting found at construction, so nested captures have to end in reverse
    // order.
    if (quiet_) Log::SetConsoleEnabled(wasConsoleEnabled_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    auto& buffer = *buffer_;
    std::lock_guard lock(buffer.mutex);
    return buffer.entries;
}

// Works on the copy from Entries, without holding the lock; an empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : Entries())
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (auto& e : Entries())
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::IndexOf(std::string_view text) const {
    auto entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

void LogCapture::Clear() {
    auto& buffer = *buffer_;
    std::lock_guard lock(buffer.mutex);
    buffer.entries.clear();
}

}  // namespace engine
