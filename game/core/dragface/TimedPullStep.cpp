/*
 * Lets a derived step use a draggable handle that must be held for a set time. ArmPull readies the
 * handle, a press starts the countdown with its vibration and check routines, and a release or the
 * end of the time lowers the flags that keep them going. The derived step follows along through
 * the OnPull hooks.
 */
#include "game/core/dragface/TimedPullStep.h"

#include "engine/core/Node.h"

namespace MorviTransform {

void TimedPullStep::ArmPull(RyxDrag::DragByInterface* handle, float seconds) {
    _pullHandle = handle;
    _pullSeconds = seconds;
    // A null handle is stored too, which makes the later null checks skip the previous one.
    if (!handle) return;
    handle->SetCallbackWithAction([this] { OnPress(); }, nullptr, [this] { OnRelease(); });
    handle->SetInitPosition();
    handle->SetActiveDrag(true);
    handle->GetNode().SetActive(true);
}

void TimedPullStep::OnPress() {
    _threshHoldTimer.SetCooldownTime(_pullSeconds);
    OnPullPressed();
    // With no time left to wait, as a zero pull time would give, the press is reported by
    // OnPullPressed but OnPullStarted and the routines are skipped.
    if (_threshHoldTimer.CheckTimer()) return;
    _isVibrateLoop = true;
    if (!_isVibrateRunning) engine::StartTask(this, VibrateLoop());
    _isCheckingThreshHold = true;
    OnPullStarted();
    if (!_isThreshHoldRunning) engine::StartTask(this, ThreshHoldRoutine());
}

engine::Task TimedPullStep::VibrateLoop() {
    _isVibrateRunning = true;
    while (_isVibrateLoop && !_threshHoldTimer.CheckTimer()) {
        Vibrate(kPullVibration);
        co_await engine::NextFrame(this);
    }
    _isVibrateRunning = false;
}

engine::Task TimedPullStep::ThreshHoldRoutine() {
    _isThreshHoldRunning = true;
    while (_isCheckingThreshHold) {
        if (_threshHoldTimer.CheckTimer()) {
            // A finished pull takes the handle out of play; ArmPull has to set it up again before
            // another.
            if (_pullHandle) {
                _pullHandle->SetActiveDrag(false);
                _pullHandle->GetNode().SetActive(false);
                _pullHandle->RemoveAllEvent();
            }
            _isCheckingThreshHold = false;
            _isVibrateLoop = false;
            break;
        }
        co_await engine::NextFrame(this);
    }
    _isThreshHoldRunning = false;
}

void TimedPullStep::OnRelease() {
    _isVibrateLoop = false;
    _isCheckingThreshHold = false;
    if (_pullHandle) _pullHandle->ResetPosition(0.0f, nullptr);
    OnPullReleased(_threshHoldTimer.CheckTimer());
}

}  // namespace MorviTransform
