/*
 * Stores each accepted request and one latest end time, from which the remaining shake is worked
 * out on demand, with no per-frame update.
 */
#include "platform/device/VibrationStandIn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace platform {

void VibrationStandIn::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        engine::Log::Errorf("Vibrate: the duration must be positive (got {} ms); nothing vibrates",
                            milliseconds);
        return;
    }
    Stamp now = Stamp::Now();
    _records.push_back({milliseconds, now});
    // 500 ms asked at 10.0 s ends at 10.5; 100 ms asked at 10.2 would end at 10.3, so 10.5 stays.
    _shakeEnd = std::max(_shakeEnd, now.realTime + milliseconds / 1000.0);
    engine::Log::Debugf("Device vibrates for {} ms", milliseconds);
}

long long VibrationStandIn::TotalMilliseconds() const {
    long long sum = 0;
    for (const auto& r : _records) sum += r.milliseconds;
    return sum;
}

double VibrationStandIn::ShakeRemaining() const {
    double left = _shakeEnd - engine::Time::unscaledTime();
    // A past end or a rounding remainder reads as exactly 0, which IsShaking depends on.
    return left > 1e-9 ? left : 0.0;
}

void VibrationStandIn::Reset() {
    _records.clear();
    _shakeEnd = 0;
}

}  // namespace platform
