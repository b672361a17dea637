/*
 * Switches the character between two idle loops as the cushion is picked up and dropped, and
 * completes the step after a short wait. The three handlers are registered by name in Fields and
 * nothing here subscribes them, so a renamed string would break the bindings that use it.
 */
#include "game/levels/Thanos/Step3Cushion.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step3Cushion)

using Spine = SpineHelper::SpineHelper;

void Step3Cushion::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_charaterThanos", _charaterThanos);
    v.Method("OnPickTool", &Step3Cushion::OnPickTool);
    v.Method("OnDropTool", &Step3Cushion::OnDropTool);
    v.Method("OnDoneStep3", &Step3Cushion::OnDoneStep3);
}

void Step3Cushion::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"idle2", "idle3"});
}

void Step3Cushion::OnPickTool() {
    Spine::SetAnimation(_charaterThanos.Get(), "idle2", true);
}

void Step3Cushion::OnDropTool() {
    Spine::SetAnimation(_charaterThanos.Get(), "idle3", true);
}

void Step3Cushion::OnDoneStep3() {
    if (_done) return;
    // Set before the wait begins, so another hit within the 0.5 s cannot start a second
    // CompleteLater.
    _done = true;
    engine::StartTask(this, CompleteLater());
}

engine::Task Step3Cushion::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
    if (_groupStep) _groupStep->SetActive(false);
}
