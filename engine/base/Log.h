#pragma once
// Engine-wide logging on spdlog: info / warn / error, a global switch, and a capture that tests
// read. The game's fixed log texts are passed through verbatim.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warn(std::string_view text) { Write(LogLevel::Warn, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warnf(fmt::format_string<A...> f, A&&... a) {
        Warn(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Debugf(fmt::format_string<A...> f, A&&... a) {
        Debug(fmt::format(f, std::forward<A>(a)...));
    }

    // The global log switch: when off nothing reaches any sink (captures included).
    static void SetEnabled(bool on);
    static bool Enabled();
    // Console output (stderr). Tests and headless runs may silence it; captures still see lines.
    static void SetConsole(bool on);
    static void SetConsoleLevel(LogLevel level);
};

// Records every line written while it exists (nesting allowed). Thread-safe.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    size_t Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

    void Push(LogLevel level, std::string_view text);

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

}  // namespace engine
