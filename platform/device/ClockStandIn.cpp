/*
 * Computes the time as a base date-time plus the whole unscaled seconds since that base was set,
 * or reads the host's clock instead. Setting, resetting and leaving host mode store base and
 * engine time together; changing one alone would shift the reading.
 */
#include "platform/device/ClockStandIn.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace platform {
namespace {

LocalDateTime HostNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return ClockStandIn::DefaultStart();
    // tm counts years from 1900 and months from 0. A leap second may read 60, so it is held at 59.
    LocalDateTime v{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                    tm.tm_hour,        tm.tm_min,     std::min(tm.tm_sec, 59)};
    return v.IsValid() ? v : ClockStandIn::DefaultStart();
}

}  // namespace

LocalDateTime ClockStandIn::Now() const {
    if (_host) return HostNow();
    double elapsed = engine::Time::unscaledTime() - _baseRealTime;
    // Whole seconds passed, with the 1e-9 tolerance the engine uses for "reached".
    auto whole = static_cast<long long>(std::floor(elapsed + 1e-9));
    return _base.AddSeconds(whole);
}

void ClockStandIn::SetNow(const LocalDateTime& now) {
    if (!now.IsValid()) {
        engine::Log::Errorf("Clock: {} is not a valid local date-time; unchanged", now.Format());
        return;
    }
    _host = false;
    _base = now;
    _baseRealTime = engine::Time::unscaledTime();
}

void ClockStandIn::Advance(long long seconds) {
    if (_host) {
        engine::Log::Warn("Clock: Advance ignored while the host clock is in use");
        return;
    }
    // Moves only the base, so time already elapsed still counts: base 10:00:00, 5 seconds passed
    // and Advance(60) read 10:01:05.
    _base = _base.AddSeconds(seconds);
}

void ClockStandIn::UseHostClock(bool on) {
    if (_host == on) return;
    if (!on) {
        // Carry on from the host's reading instead of jumping back to an old injected value.
        _base = HostNow();
        _baseRealTime = engine::Time::unscaledTime();
    }
    _host = on;
}

void ClockStandIn::Reset(const LocalDateTime& start, bool hostClock) {
    // Unlike SetNow, an invalid start is replaced by the default without a log line.
    _base = start.IsValid() ? start : DefaultStart();
    _baseRealTime = engine::Time::unscaledTime();
    _host = hostClock;
}

}  // namespace platform
