/*
 * Extends the shared ending with an item the player picks up, drops or uses on the character, and
 * adds a pause between the crane and the final animation. Using the item plays an action once, and
 * its completion finishes _step4. The ending itself still runs through the base class, with slower
 * or faster timings set in the constructor.
 */
#include "game/core/companion/HeldItemEnding.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(HeldItemEnding)

using Spine = SpineHelper::SpineHelper;

// Assigned in the body because these are base class members, which a derived initializer list
// cannot set.
HeldItemEnding::HeldItemEnding() {
    _hideDelay = kHideDelay;
    _solvedDelay = kSolvedDelay;
    _finishDelay = kFinishDelay;
    _finishPosition = {0, 300};
    _finishScale = kFinishScale;
}

void HeldItemEnding::Fields(engine::FieldVisitor& v) {
    CompanionEnding::Fields(v);
    v.Field("_step4", _step4);
    v.Field("_part5", _part5);
    v.Field("_bone", _bone);
    v.Method("OnPickItem", &HeldItemEnding::OnPickItem);
    v.Method("OnDropItem", &HeldItemEnding::OnDropItem);
    v.Method("PlayAnimationStep4", &HeldItemEnding::PlayAnimationStep4);
    v.Method("OnCompleteStep", &HeldItemEnding::OnCompleteStep);
}

void HeldItemEnding::SetPart5Alpha(float alpha) {
    if (_part5) _part5->SetAlpha(alpha);
}

void HeldItemEnding::OnPickItem() {
    if (_bone) _bone->SetActive(true);
    // Alpha hides the part while the held item is shown; PlayAnimationStep4 reverses both.
    SetPart5Alpha(0);
    Spine::SetAnimation(_character.Get(), _heldAnimation, true);
}

void HeldItemEnding::OnDropItem() {
    // A drop arriving after the item was used would otherwise replace the action animation, whose
    // completion finishes the step.
    if (_isDone) return;
    Spine::SetAnimation(_character.Get(), _dropAnimation, true);
}

void HeldItemEnding::PlayAnimationStep4() {
    if (_isDone) return;
    _isDone = true;
    SetPart5Alpha(1);
    if (_bone) _bone->SetActive(false);
    Spine::OnComplete(
        Spine::SetAnimation(_character.Get(), _actionAnimation, false), [this] { OnActionComplete(); }, this);
}

void HeldItemEnding::OnCraneComplete() {
    // The crane plays once per ending; a second completion (a template replaying it) is ignored.
    if (_isFinalStarted) return;
    // Set before the wait, so a second completion during _finalDelay cannot queue another final.
    _isFinalStarted = true;
    engine::StartTask(this, FinalLater());
}

engine::Task HeldItemEnding::FinalLater() {
    co_await FrameWaitHelpers::Wait(this, _finalDelay);
    PlayFinal();
}

void HeldItemEnding::OnActionComplete() {
    // Without a step the action still plays, but nothing is completed and only the log shows it.
    if (!_step4) {
        engine::Log::Error("HeldItemEnding: no step to complete on " + Path());
        return;
    }
    _step4->CompleteStep();
}
