#pragma once
// JawWobble: the timed hold of the pliers-like tools (jaw-wobble dwell), run on each physics step
// with no pointer condition. Step(over, now):
//   over the target and not done: a hold starts when none runs (start = now, both jaws wobble to
//     z +15 degrees and back over 0.2 s without end, InOutSine; the trying sound starts); once the
//     hold has lasted the limit: done, the hold ends, the stop below, and Step answers true (once).
//   otherwise, while a hold or a wobble runs: the trying sound stops, the hold ends and both jaws
//     turn back to 0 over 0.2 s. (Nothing is stopped again on later steps, so the trying sound's
//     controller is not cut while other sounds play on it.)
// Stop() is the same stop, for a drop of the tool.
//
// Members: PliersStepController (Hat, 3.0 s), Tweezers (SalesMan, 2.0 s).

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/companion/DwellTimer.h"

class JawWobble {
public:
    static constexpr float kWobbleAngle = 15;
    static constexpr float kWobbleDuration = 0.2f;

    JawWobble(double limit) : _dwell(limit) {}

    void SetJaws(engine::RectTransform* front, engine::RectTransform* back) { _front = front, _back = back; }
    void SetTryingSound(std::function<void()> start, std::function<void()> stop) {
        _startTrying = std::move(start), _stopTrying = std::move(stop);
    }
    bool Step(bool over, double now);
    void Stop();

    bool IsDone() const { return _done; }
    bool IsHolding() const { return _dwell.Running(); }
    bool IsWobbling() const { return _wobbling; }

private:
    void TurnJaw(engine::Ref<engine::RectTransform>& jaw, engine::TweenHandle& tween, bool wobble);

    DwellTimer _dwell;
    bool _done = false;
    bool _wobbling = false;
    engine::Ref<engine::RectTransform> _front;
    engine::Ref<engine::RectTransform> _back;
    engine::TweenHandle _frontTween;
    engine::TweenHandle _backTween;
    std::function<void()> _startTrying;
    std::function<void()> _stopTrying;
};
