#pragma once
// Runs the built makeover executable (its path comes from the build: MAKEOVER_BIN) with a command
// line and an optional environment prefix, and collects its exit code and output (stdout and
// stderr together).

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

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

}  // namespace apptest
