#pragma once
// MorviTransform::Red::Step2Controller: the pegs step. Play hangs the character up
// ("hanging_clip1", mix 0, then "idle2" looped) and slides the left peg in. The first peg reached
// plays "hanging_clip2"; when it completes, "Peg" sounds, the phone vibrates (100 ms), the
// character loops "idle3" and only then the right peg slides in. The second peg reached runs the
// long chain: "Peg" and a 100 ms vibration 0.3 s later, "hanging_clip3", "Peg" + vibration,
// "hanging_clip4", the delayed "Peg" + vibration again, "hanging_clip5"; each "mask" event of
// clips 3 and 5 vibrates and sounds "Mask". After clip 5 the character loops "idle6" and the step
// completes. Further reports do nothing.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Red/Peg.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Red {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.Red.Step2Controller")
public:
    static constexpr float kPegDelay = 0.3f;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    int PegAttached() const { return _pegAttached; }

private:
    void OnPegAttached();
    void OnFirstPegAnimationComplete();
    void PlayDelayedPeg();
    void PlayMaskClip(const char* animationName, void (Step2Controller::*next)());
    void OnClip3Complete();
    void OnClip5Complete();

    engine::Ref<SoundController> _soundController;
    engine::Ref<Peg> _leftPeg;
    engine::Ref<Peg> _rightPeg;
    int _pegAttached = 0;
};

}  // namespace MorviTransform::Red
