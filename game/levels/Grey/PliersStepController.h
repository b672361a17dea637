#pragma once
// MorviTransform::Grey::PilersStep::PliersStepController: the first Grey step, the timed-pull form
// of the hold-to-play steps. The pliers are dragged onto the sword's handle; they settle on it
// (turned to -13 degrees, 0.2 s), hide, and the handle takes their place. Holding the handle for
// _pullThreshHoldTime (1 s of game time) pulls the sword: "step_2" runs from its start with the
// knife sound and a 60 ms vibration on every held frame; letting go earlier stops it all and the
// idle ("step_2_idle") comes back, so the next press starts the time and the pull anew. Once the
// time is up the handle is taken away and "step_2" plays on; when it completes the character loops
// "step_8_3" and the step completes. The animation event "sound" plays the eye-out sound.
//
// The hold itself (the timer, the per-frame vibration, the threshold) is the frame's
// TimedPullStep; this step gives the pliers' snap, the knife sound and the animations.

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/dragface/TimedPullStep.h"
#include "game/levels/Grey/Pliers.h"
#include "game/levels/Grey/RemoveSwordObject.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Grey::PilersStep {

class PliersStepController : public TimedPullStep {
    ENGINE_COMPONENT(PliersStepController, "MorviTransform.Grey.PilersStep.PliersStepController")
public:
    static constexpr float kPliersAngle = -13;
    static constexpr float kGripVibrationDelay = 0.2f;
    static constexpr int kVibration = kPullVibration;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnPullPressed() override;
    void OnPullStarted() override;
    void OnPullReleased(bool done) override;

private:
    void SubcribePliersEvent();
    void OnPliersDrag();
    engine::Task OnGripped();
    void SetIdle();
    void OnAnimationEvent(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandlers();

    engine::Ref<engine::RectTransform> _tfPilersBeginMoveing;
    engine::Ref<Pliers> _pliers;
    engine::Ref<RemoveSwordObject> _removeSwordObject;
    engine::Ref<engine::RectTransform> _rectPliersDetect;
    engine::Ref<engine::RectTransform> _rectSwordHandle;
    float _pullThreshHoldTime = 1;
    engine::Ref<MorviSound> _soundKnife;
    engine::Ref<MorviSound> _soundKnife2;
    engine::Ref<MorviSound> _soundEyeout;
    engine::Ref<MorviSound> _pliersSound;
    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Grey::PilersStep
