/*
 * Sends each log line to every live LogCapture and then, if the console is on and the level high
 * enough, to a coloured stderr logger. The settings and the list of captures sit in one LogState
 * shared by the process. A LogCapture is on that list from construction to destruction and guards
 * its lines with its own mutex. Write takes the shared mutex first and a capture's second; nothing
 * here takes them the other way round.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("makeover");
        logger->set_pattern("[%l] %v");
        // Lets every level through, since Write has already filtered by consoleLevel.
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState* state = new LogState;  // never destroyed: objects may log while statics go away
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (!s.enabled.load()) return;
    {
        // Held through the pushes, so a capture being destroyed on another thread waits in its
        // destructor until they are done.
        std::lock_guard lock(s.mutex);
        for (auto* c : s.captures) c->Push(level, text);
    }
    // Only the console is filtered by level: with the default Info, a Debug line (0 < 1) is
    // captured but not printed.
    if (s.console.load() && static_cast<int>(level) >= s.consoleLevel.load()) {
        // Passed as an argument so that braces in the text are not read as a format.
        s.logger->log(ToSpd(level), "{}", text);
    }
}

void Log::SetEnabled(bool on) {
    State().enabled = on;
}
bool Log::Enabled() {
    return State().enabled.load();
}
void Log::SetConsole(bool on) {
    State().console = on;
}
void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = static_cast<int>(level);
}

LogCapture::LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Removes by address, so captures may end in any order.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Push(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    // Copies the text, as the view need not outlive the call.
    _lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (auto& l : _lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](auto& l) { return l.level == level; }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    // An empty fragment matches any line, but still gives false when there are none.
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](auto& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](auto& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine
