#pragma once
// The clock stand-in. By default it starts from a fixed local date-time (2026-01-15 10:00:00, a
// Thursday) and advances with the engine's real (unscaled) time, so headless runs and tests read
// the same dates every time. The window may use the host's local clock instead. Tests inject a
// date-time at any moment; it then advances from there.

#include "platform/device/ClockService.h"

namespace platform {

class ClockStandIn : public ClockService {
public:
    static LocalDateTime DefaultStart() { return LocalDateTime{2026, 1, 15, 10, 0, 0}; }

    LocalDateTime Now() const override;

    // From now on the clock reads `now`, advancing with real time. An invalid date-time is a bad
    // call (error log, unchanged).
    void SetNow(const LocalDateTime& now);
    // Moves the injected clock by whole seconds (may be negative).
    void Advance(long long seconds);
    // true: read the host's local clock; false: the injected one (from where it stands now).
    void UseHostClock(bool on);
    bool UsesHostClock() const { return _host; }

    void Reset(const LocalDateTime& start = DefaultStart(), bool hostClock = false);

private:
    LocalDateTime _base = DefaultStart();  // reading at _baseRealTime
    double _baseRealTime = 0;
    bool _host = false;
};

}  // namespace platform
