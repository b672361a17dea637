/*
 * Completes the step shortly after the comb reports its last strand. Start subscribes to the
 * comb's event, and the handler starts a task that waits before calling CompleteStep. Without a
 * comb nothing is subscribed.
 */
#include "game/levels/Thanos/Step5Comb.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step5Comb)

void Step5Comb::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_charaterThanos", _charaterThanos);
    v.Field("_comb", _comb);
}

void Step5Comb::Start() {
    if (!_comb || _listening) return;
    _listening = true;
    _comb->OnDoneStep.AddListener(this, &Step5Comb::OnDoneStep);
}

void Step5Comb::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    // The comb's pulls and the idles of both offer answers, on the level's character.
    plays.Animations({"hair1", "hair2", "hair3", "idle6", "idle7", "idle8", "idle9", "idle10", "idle11"})
        .Events({"sound"});
}

void Step5Comb::OnDoneStep() {
    if (_done) return;
    // Set before the wait, so a second report within the 0.5 s does not start another task and
    // complete the step twice.
    _done = true;
    engine::StartTask(this, CompleteLater());
}

engine::Task Step5Comb::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}
