#pragma once
// DwellTimer: how long a tool has stayed on its target, on a clock the caller gives (scaled game
// seconds). Over(now) on each tested frame with the tool on the target starts the dwell when none
// runs and tells whether it has lasted `limit`; Away() on a tested frame off the target ends it, so
// coming back needs a fresh full limit. Frames that are not tested (pointer not held) call
// neither and leave a running dwell counting. A dwell started at time 0 ends like any other.

class DwellTimer {
public:
    explicit DwellTimer(double limit) : _limit(limit) {}

    bool Over(double now) {
        if (_start < 0) _start = now;
        return now - _start >= _limit;
    }
    void Away() { _start = -1; }
    bool Running() const { return _start >= 0; }
    double StartTime() const { return _start; }
    double Limit() const { return _limit; }
    void SetLimit(double limit) { _limit = limit; }

private:
    double _start = -1;
    double _limit;
};
