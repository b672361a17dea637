/*
 * Advances a chain of skeleton animations in which a clip's completion starts the next stage, and
 * the pegs' reports move it on from the idle loops between. Play starts the chain, OnPegAttached
 * counts the reports and picks the branch, and PlayMaskClip is shared by the two clips that listen
 * for mask events. CompleteStep is called only after the last clip, so the chain depends on each
 * completion callback arriving.
 */
#include "game/levels/Red/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Step2Controller)

using SpineHelper::SpineHelper;

namespace {
void Vibrate100() {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
}
}  // namespace

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_leftPeg", _leftPeg);
    v.Field("_rightPeg", _rightPeg);
    v.Field("_pegAttached", _pegAttached, 0);
}

void Step2Controller::Play() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "hanging_clip1", false);
    // A mix of 0 cuts straight to this clip instead of blending from the previous animation.
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle2", true);
            if (_leftPeg) {
                _leftPeg->Appear();
                _leftPeg->OnTargetReached.Add(this, &Step2Controller::OnPegAttached);
            }
            // Both pegs are subscribed here, though the right one slides in only after the first
            // peg's clip.
            if (_rightPeg) _rightPeg->OnTargetReached.Add(this, &Step2Controller::OnPegAttached);
        },
        this);
}

void Step2Controller::OnPegAttached() {
    if (_pegAttached >= 2) return;
    // The count before this report selects the branch: the first report reads 0 and leaves 1, the
    // second reads 1 and leaves 2, and a third stops at the check above. Which peg reported is not
    // looked at.
    const int attached = _pegAttached++;
    if (attached == 0) {
        engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "hanging_clip2", false);
        SpineHelper::OnComplete(
            entry, [this] { OnFirstPegAnimationComplete(); }, this);
        return;
    }
    // The delay runs from the start of clip 3, so the sound falls 0.3 s into it.
    PlayDelayedPeg();
    PlayMaskClip("hanging_clip3", &Step2Controller::OnClip3Complete);
}

void Step2Controller::OnFirstPegAnimationComplete() {
    if (_soundController) _soundController->Play("Peg");
    Vibrate100();
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle3", true);
    if (_rightPeg) _rightPeg->Appear();
}

void Step2Controller::PlayDelayedPeg() {
    if (_soundController) _soundController->PlayDelay("Peg", kPegDelay);
    if (VibrationManager* vm = VibrationManager::Instance())
        vm->VibrateDelay(100, kPegDelay, GameManager::GAMEPLAY);
}

// The next parameter is a member function of this controller, called on completion, which lets
// both mask clips share the event handling yet continue differently.
void Step2Controller::PlayMaskClip(const char* animationName, void (Step2Controller::*next)()) {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), animationName, false);
    SpineHelper::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name != "mask") return;
            Vibrate100();
            if (_soundController) _soundController->Play("Mask");
        },
        this);
    SpineHelper::OnComplete(
        entry, [this, next] { (this->*next)(); }, this);
}

void Step2Controller::OnClip3Complete() {
    if (_soundController) _soundController->Play("Peg");
    Vibrate100();
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "hanging_clip4", false);
    SpineHelper::OnComplete(
        entry,
        [this] {
            PlayDelayedPeg();
            PlayMaskClip("hanging_clip5", &Step2Controller::OnClip5Complete);
        },
        this);
}

void Step2Controller::OnClip5Complete() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle6", true);
    CompleteStep();
}

void Step2Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"hanging_clip1", "idle2", "hanging_clip2", "idle3", "hanging_clip4", "idle6"});
}

}  // namespace MorviTransform::Red
