#pragma once
// WalkPlayhead: what a playhead passes when it moves from `prev` to `now` (seconds) over a clip of
// `duration`, looped or not. Shared by the skeletal runtime and the keyframe animator so both
// fire keys and loop ends by the same rules:
//   - a key at time t fires when the playhead goes from before t to at or after t; prev < 0 means
//     "not started", so a key at 0 fires on the first advance;
//   - "reached" allows 1e-9 s, so n steps of 1/60 s reach n/60 s in exactly the n-th step;
//   - looped: keys up to the loop end, the loop end, then the next loop's keys (every loop);
//   - one-shot: keys after the duration never fire; the end is reported once.

#include <cmath>
#include <cstddef>

namespace engine {

constexpr double kPlayheadEpsilon = 1e-9;

inline bool PlayheadReached(double at, double t) {
    return at >= t - kPlayheadEpsilon;
}

// timeOf(i) -> key time for i in [0, keyCount), ascending; onKey(i) per key passed; onEnd() per loop end
// (or the one-shot's end). With openEnd a loop that begins exactly at `now` fires no keys (the
// playhead stops at the loop end: an entry handed over to its successor there). At most maxLoops
// loop ends are reported per call.
template <class TimeOf, class OnKey, class OnEnd>
void WalkPlayhead(double prev, double now, double duration, bool loop, std::size_t keyCount, TimeOf&& timeOf,
                  OnKey&& onKey, OnEnd&& onEnd, bool openEnd = false, long maxLoops = 100000) {
    if (now < prev) return;
    if (!loop || duration <= 0) {
        for (std::size_t i = 0; i < keyCount; ++i) {
            double t = timeOf(i);
            if (duration > 0 && t > duration + kPlayheadEpsilon) continue;
            if (!PlayheadReached(prev, t) && PlayheadReached(now, t)) onKey(i);
        }
        if (!PlayheadReached(prev, duration) && PlayheadReached(now, duration)) onEnd();
        return;
    }
    long first = prev < 0 ? 0 : static_cast<long>(std::floor((prev + kPlayheadEpsilon) / duration));
    long last = static_cast<long>(std::floor((now + kPlayheadEpsilon) / duration));
    if (last - first > maxLoops) first = last - maxLoops;
    for (long k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * duration;
        double from = (k == first) ? (prev < 0 ? -1.0 : prev - base) : -1.0;
        double to = (k == last) ? now - base : duration;
        if (openEnd && k == last && k > first && to <= kPlayheadEpsilon) break;
        for (std::size_t i = 0; i < keyCount; ++i) {
            double t = timeOf(i);
            if (t > duration + kPlayheadEpsilon) continue;
            if (!PlayheadReached(from, t) && PlayheadReached(to, t)) onKey(i);
        }
        if (k < last) onEnd();
    }
}

// Position inside the current loop (looped) or the clamped time (one-shot), for drawing.
inline double PlayheadLocalTime(double time, double duration, bool loop) {
    if (duration <= 0) return 0;
    if (!loop) return time < duration ? (time < 0 ? 0 : time) : duration;
    double k = std::floor((time + kPlayheadEpsilon) / duration);
    double local = time - k * duration;
    return local < 0 ? 0 : local;
}

}  // namespace engine
