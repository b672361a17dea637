#pragma once
// MorviTransform::TimedPullStep: the timed-pull form of the hold-to-play step. After the tool has
// snapped onto its handle the step arms a second draggable in its place (ArmPull): pressing it
// starts a Timer of the given length and the level's pull (OnPullStarted: the pull animation from
// its start); while it is held the device vibrates kPullVibration ms on every frame; letting go
// before the time is up stops it all (OnPullReleased(false): the idle again), so the next press
// starts the time and the pull anew; once the time is up the draggable is hidden and loses its
// callbacks while the pull plays on (the level hears the pull animation complete). Every press
// first calls OnPullPressed (a sound), every release OnPullReleased(done) and puts the draggable
// back at once (ResetPosition with 0 s).
//
// One vibration routine and one threshold routine per step: a press while one still runs (it ends
// at its next pass) does not start a second. Both are bound to the step.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/framework/time/Timer.h"

namespace MorviTransform {

class TimedPullStep : public DragInterfaceStep {
    ENGINE_COMPONENT(TimedPullStep, "MorviTransform.TimedPullStep")
public:
    static constexpr int kPullVibration = 60;

    // True from a press that started the pull until the time is up or the release.
    bool IsCheckingThreshHold() const { return _isCheckingThreshHold; }

protected:
    // The handle gets the press and release callbacks, its reset place where it stands, dragging
    // on, and is shown; `seconds` of game time must be held.
    void ArmPull(RyxDrag::DragByInterface* handle, float seconds);

    virtual void OnPullPressed() {}
    virtual void OnPullStarted() {}
    virtual void OnPullReleased(bool done) {}

private:
    void OnPress();
    void OnRelease();
    engine::Task VibrateLoop();
    engine::Task ThreshHoldRoutine();

    engine::Ref<RyxDrag::DragByInterface> _pullHandle;
    float _pullSeconds = 1;
    Timer _threshHoldTimer;
    bool _isCheckingThreshHold = false;
    bool _isVibrateLoop = false;
    bool _isThreshHoldRunning = false;
    bool _isVibrateRunning = false;
};

}  // namespace MorviTransform
