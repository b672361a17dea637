#pragma once
// The vibration stand-in: records every request (duration, frame, real time) and keeps the
// requests' end times so the window can draw a short shake marker while the phone would buzz.
// Overlapping requests do not cancel each other: the shake lasts until the latest end.
// A duration of 0 ms or less is a bad call (error log, nothing recorded).

#include <vector>

#include "platform/device/Stamp.h"
#include "platform/device/VibrationService.h"

namespace platform {

struct VibrationRecord {
    int milliseconds = 0;
    Stamp at;
};

class VibrationStandIn : public VibrationService {
public:
    void Vibrate(int milliseconds) override;

    const std::vector<VibrationRecord>& Records() const { return _records; }
    // Sum of the requested durations (a quick check for tests).
    long long TotalMilliseconds() const;
    // True while any request is still running at the current real time.
    bool IsShaking() const { return ShakeRemaining() > 0; }
    // Real seconds until the last running request ends (0 when still).
    double ShakeRemaining() const;

    void Reset();

private:
    std::vector<VibrationRecord> _records;
    double _shakeEnd = 0;
};

}  // namespace platform
