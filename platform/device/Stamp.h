#pragma once
// When a device call was made: the engine frame and the real (unscaled) time, as every recorder
// entry carries them.

#include "engine/time/Time.h"

namespace platform {

struct Stamp {
    int frame = 0;
    double realTime = 0;

    static Stamp Now() { return {engine::Time::frameCount(), engine::Time::unscaledTime()}; }
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

}  // namespace platform
