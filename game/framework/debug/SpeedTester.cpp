/*
 * Times named stretches of code with a monotonic clock. StartTest stores a start time in a shared
 * map, and EndTest takes it out, logs and returns the elapsed time.
 */
#include "game/framework/debug/SpeedTester.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"

namespace Framework {

namespace {
std::map<std::string, SpeedTestItem>& Tests() {
    static std::map<std::string, SpeedTestItem> tests;
    return tests;
}
engine::StaticResetRegistrar resetTests([] { Tests().clear(); });
}  // namespace

void SpeedTester::StartTest(const std::string& testID) {
    // Starting an id that is already running overwrites its entry, so the timing begins again.
    Tests()[testID] = SpeedTestItem{testID, std::chrono::steady_clock::now()};
}

std::optional<double> SpeedTester::EndTest(const std::string& testID) {
    auto it = Tests().find(testID);
    if (it == Tests().end()) return std::nullopt;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - it->second.timer)
                    .count();
    // Erased before logging, so a second EndTest for this id finds nothing.
    Tests().erase(it);
    engine::Log::Infof("SpeedTester: {} took {:.3f} ms", testID, ms);
    return ms;
}

bool SpeedTester::IsRunning(const std::string& testID) {
    return Tests().count(testID) != 0;
}

}  // namespace Framework
