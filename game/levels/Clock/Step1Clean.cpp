#include "game/levels/Clock/Step1Clean.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step1Clean)

void Step1Clean::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterClock", _characterClock);
    v.Field("_jumpSound", _jumpSound);
    v.Method("OnCompleteStep", &Step1Clean::OnCompleteStep);
}

void Step1Clean::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step1Clean::OnCompleteStep() {
    // The towel completes once; a second raise of its list would complete the step twice.
    if (_completing) return;
    _completing = true;
    engine::StartTask(this, DelayPlayAnimation());
}

engine::Task Step1Clean::DelayPlayAnimation() {
    co_await FrameWaitHelpers::Wait(this, kDanceDelay);
    if (_jumpSound) _jumpSound->Play();
    Companion::PlayChain(
        _characterClock.Get(), {"dance"}, "idle",
        [this] {
            // The faded towel would still catch the taps meant for the tool bar.
            if (_groupStep) _groupStep->SetActive(false);
            CompleteStep();
        },
        this);
}
