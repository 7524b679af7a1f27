#pragma once
// The engine log: levelled lines to the console and to any added sinks (tests capture them).

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A>
    static void InfoF(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void WarningF(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void ErrorF(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    // Sinks receive every line; the console prints those at or above its level.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // "error", "warning", "info" or "debug"; false for any other name.
    static bool ParseLevel(std::string_view name, LogLevel& level);
    static void SetConsoleEnabled(bool enabled);
};

// Collects log lines while alive; by default keeps them off the console.
class LogCapture {
  public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Lines containing the text (at the level, when given).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Index of the first line containing the text, -1 when none.
    int IndexOf(std::string_view text) const;
    void Clear();

  private:
    struct Buffer;
    std::shared_ptr<Buffer> buffer_;
    int sink_;
    bool quiet_;
    bool wasConsoleEnabled_;
};

}  // namespace engine
