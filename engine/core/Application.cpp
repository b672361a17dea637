/*
 * Keeps the display settings in one function-local static, normalises them on write, and registers
 * a reset that restores the defaults.
 */
#include "engine/core/Application.h"

#include "engine/base/StaticReset.h"

namespace engine {
namespace {
struct Settings {
    int targetFrameRate = -1;
    int vSyncCount = 1;
};
Settings& S() {
    static Settings s;
    return s;
}
StaticResetRegistrar reset([] { S() = Settings{}; });
}  // namespace

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates are stored as -1, so setting 0 reads back as -1.
    S().targetFrameRate = fps > 0 ? fps : -1;
}
int Application::vSyncCount() {
    return S().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    // Negatives become 0; there is no upper limit, so 3 stays 3.
    S().vSyncCount = count < 0 ? 0 : count;
}

}  // namespace engine
