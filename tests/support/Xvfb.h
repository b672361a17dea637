#pragma once
// A private Xvfb server for tests that need a real X display (an SDL window): FindXvfb looks the
// binary up on PATH (empty when it is not installed: skip the test); XvfbServer starts it on a free
// display number, points DISPLAY at it, and stops it (restoring DISPLAY) when destroyed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace support {

inline std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find(':', start);
        std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::filesystem::path cand = std::filesystem::path(dir.empty() ? "." : dir) / "Xvfb";
        if (access(cand.c_str(), X_OK) == 0) return cand.string();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

// Starts Xvfb on a free display number and stops it (and restores DISPLAY) when destroyed.
class XvfbServer {
public:
    explicit XvfbServer(const std::string& binary) {
        if (const char* d = std::getenv("DISPLAY")) _oldDisplay = d;
        std::mt19937 rng(
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^ getpid()));
        for (int attempt = 0; attempt < 5 && _pid <= 0; ++attempt) {
            int n = 99 + static_cast<int>(rng() % 800);
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            pid_t pid = fork();
            if (pid == 0) {
                // The child: Xvfb alone, quiet.
                freopen("/dev/null", "w", stdout);
                freopen("/dev/null", "w", stderr);
                std::string disp = ":" + std::to_string(n);
                execl(binary.c_str(), "Xvfb", disp.c_str(), "-screen", "0", "640x1024x24", "-nolisten", "tcp",
                      static_cast<char*>(nullptr));
                _exit(127);
            }
            if (pid < 0) break;
            for (int i = 0; i < 100; ++i) {
                if (std::filesystem::exists(socket)) {
                    _pid = pid;
                    _display = ":" + std::to_string(n);
                    break;
                }
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) break;  // it died (display taken?)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (_pid <= 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
        if (_pid > 0) setenv("DISPLAY", _display.c_str(), 1);
    }
    ~XvfbServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 40 && waitpid(_pid, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            kill(_pid, SIGKILL);
            waitpid(_pid, &status, WNOHANG);
        }
        if (_oldDisplay.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", _oldDisplay.c_str(), 1);
    }
    bool running() const { return _pid > 0; }
    const std::string& display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display, _oldDisplay;
};

}  // namespace support
