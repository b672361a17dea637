#pragma once
// Framework::SpeedTester: named stopwatches. EndTest of a running id logs
// "SpeedTester: <id> took <ms> ms" at info level and returns the milliseconds; an id that is not
// running does nothing (no value).

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace Framework {

struct SpeedTestItem {
    std::string testID;
    std::chrono::steady_clock::time_point timer;
};

struct SpeedTester {
    static void StartTest(const std::string& testID);
    static std::optional<double> EndTest(const std::string& testID);
    static bool IsRunning(const std::string& testID);
};

}  // namespace Framework
