/*
 * Times a held press with two per-frame routines, one vibrating and one watching the timer. Press
 * raises their flags and Release lowers them; the separate running flags show whether a routine is
 * still alive.
 */
#include "game/core/dragface/TimedPull.h"

#include "game/core/dragface/DragInterfaceStep.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform {

void TimedPull::Press(DragInterfaceStep& owner, float seconds, std::function<void()> timeUp) {
    _timer.SetCooldownTime(seconds);
    if (_timer.CheckTimer()) return;
    _timeUp = std::move(timeUp);
    _isVibrating = true;
    // After a quick release and press the old routine may still be waiting for its next frame; it
    // then sees the flag raised again and carries on, so no second one is started.
    if (!_isVibrateRunning) engine::StartTask(&owner, VibrateLoop(owner));
    _isChecking = true;
    if (!_isCheckRunning) engine::StartTask(&owner, CheckRoutine(owner));
}

bool TimedPull::Release() {
    _isVibrating = false;
    _isChecking = false;
    return _timer.CheckTimer();
}

engine::Task TimedPull::VibrateLoop(DragInterfaceStep& owner) {
    _isVibrateRunning = true;
    while (_isVibrating && !_timer.CheckTimer()) {
        if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(kVibration);
        co_await engine::NextFrame(&owner);
    }
    _isVibrateRunning = false;
}

engine::Task TimedPull::CheckRoutine(DragInterfaceStep& owner) {
    _isCheckRunning = true;
    while (_isChecking) {
        if (_timer.CheckTimer()) {
            _isChecking = false;
            _isVibrating = false;
            // Moved to a local so the callback outlives a Press that stores a new one while it
            // runs.
            if (auto timeUp = std::move(_timeUp)) timeUp();
            break;
        }
        co_await engine::NextFrame(&owner);
    }
    _isCheckRunning = false;
}

}  // namespace MorviTransform
