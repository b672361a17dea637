#pragma once
// Device vibration: the phone's vibrator for a number of milliseconds at its default amplitude.
// A new request never cancels one already running.

namespace platform {

class VibrationService {
public:
    virtual ~VibrationService() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace platform
