#pragma once
// Runs the built makeover executable (its path comes from the build: MAKEOVER_BIN) with a command
// line and an optional environment prefix, and collects its exit code and output (stdout and
// stderr together).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace apptest {

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// `args` and `env` are shell text written by the tests themselves (quoted paths).
inline ProcessResult RunMakeover(const std::string& args, const std::string& env = "") {
    ProcessResult r;
    const std::string command = env + (env.empty() ? "" : " ") + "'" MAKEOVER_BIN "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) r.output += buf.data();
    int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A makeover process left running while the test does something else (a second process on the
// same folder, a signal); its output goes to `logFile`. A process still running when the object
// goes is killed.
class SpawnedMakeover {
public:
    SpawnedMakeover(const std::vector<std::string>& args, const std::string& logFile) {
        std::vector<std::string> all{MAKEOVER_BIN};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SpawnedMakeover() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
    }
    SpawnedMakeover(const SpawnedMakeover&) = delete;
    SpawnedMakeover& operator=(const SpawnedMakeover&) = delete;

    bool Started() const { return _pid > 0; }
    void Signal(int signal) const {
        if (_pid > 0) ::kill(_pid, signal);
    }
    // Waits for the end: its exit code, or 128 + the signal that killed it.
    int Wait() {
        if (_pid <= 0) return -1;
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }

private:
    pid_t _pid = -1;
};

}  // namespace apptest
