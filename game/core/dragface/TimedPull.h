#pragma once
// MorviTransform::TimedPull: the timed-pull form of the hold-to-play steps. After the tool has
// snapped onto a handle, a second draggable takes its place; pressing it starts a countdown of the
// step's pull time (game time) and the device vibrates on every held frame; letting go before the
// time is up stops both, so the next press starts the time anew. When the time is up `timeUp`
// runs once per press (the step hides the draggable and lets the pull animation play on) and the
// vibration stops.
//
//   Press(owner, seconds, timeUp)  the countdown from now; the vibration and the time check run
//                                  (one of each at a time: a press while they run only keeps
//                                  them going).
//   Release()                      the vibration and the check stop; true when the time was up.
//
// A step holds one as a member; the routines are bound to the owner step, so they end with it.

#include <functional>

#include "engine/task/Task.h"
#include "game/framework/time/Timer.h"

namespace MorviTransform {

class DragInterfaceStep;

class TimedPull {
public:
    static constexpr int kVibration = 60;  // milliseconds, on every held frame

    void Press(DragInterfaceStep& owner, float seconds, std::function<void()> timeUp);
    bool Release();

    bool IsChecking() const { return _isChecking; }
    bool IsTimeUp() const { return _timer.CheckTimer(); }

private:
    engine::Task VibrateLoop(DragInterfaceStep& owner);
    engine::Task CheckRoutine(DragInterfaceStep& owner);

    Timer _timer;
    std::function<void()> _timeUp;
    bool _isChecking = false;
    bool _isVibrating = false;
    bool _isCheckRunning = false;
    bool _isVibrateRunning = false;
};

}  // namespace MorviTransform
