/*
 * Turns an overlap flag, polled with the current time, into a single success answer: the dwell
 * timer measures the hold while two endless tweens and the sound callbacks show it.
 */
#include "game/core/companion/JawWobble.h"

bool JawWobble::Step(bool over, double now) {
    if (over && !_done) {
        if (!_dwell.Running()) {
            _dwell.Over(now);
            _wobbling = true;
            TurnJaw(_front, _frontTween, true);
            TurnJaw(_back, _backTween, true);
            if (_startTrying) _startTrying();
        }
        if (_dwell.Over(now)) {
            // Stop leaves _done set, so later calls take the lower branch, find nothing running
            // and answer false.
            _done = true;
            Stop();
            return true;
        }
        return false;
    }
    if (_dwell.Running() || _wobbling) Stop();
    return false;
}

void JawWobble::Stop() {
    if (_stopTrying) _stopTrying();
    _dwell.Away();
    _wobbling = false;
    TurnJaw(_front, _frontTween, false);
    TurnJaw(_back, _backTween, false);
}

void JawWobble::TurnJaw(engine::Ref<engine::RectTransform>& jaw, engine::TweenHandle& tween, bool wobble) {
    // Killed before the null check, because a yoyo with -1 loops would otherwise keep turning the
    // jaw against the new tween.
    tween.Kill();
    if (!jaw) return;
    tween = engine::Tween::LocalRotateZ(jaw.Get(), wobble ? kWobbleAngle : 0.0f, kWobbleDuration);
    if (wobble) tween.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}
