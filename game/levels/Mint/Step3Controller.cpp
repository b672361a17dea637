/*
 * Uses the playback position of one animation as the drawing's progress. Play leads into
 * OnDrawComplete, which prepares "draw2" and freezes it; from then on the pointer handlers just
 * resume or pause the skeleton, and the animation's own event and completion decide when the
 * drawing is over. No separate timer or progress value is kept.
 */
#include "game/levels/Mint/Step3Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Step3Controller)

using SpineHelper::SpineHelper;

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_drawButton", _drawButton);
    v.Field("_tutorialHand", _tutorialHand);
}

void Step3Controller::Play() {
    if (_drawButton) {
        _drawButton->PointerDown.Add(this, &Step3Controller::OnPointerDown);
        _drawButton->PointerUp.Add(this, &Step3Controller::OnPointerUp);
    }
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "draw", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry, [this] { OnDrawComplete(); }, this);
}

void Step3Controller::OnDrawComplete() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "draw2", false);
    if (entry) entry->SetMixDuration(0);
    // Both callbacks belong to this single entry. Pausing and resuming does not replace it, so a
    // drawing made in several short presses still reaches them.
    SpineHelper::OnEvent(
        entry, [this](const std::string& name) { OnDrawEvent(name); }, this);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle6", true);
            CompleteStep();
        },
        this);
    // Pausing comes after the animation is set, so what freezes is the start of "draw2" and not
    // the end of "draw".
    SpineHelper::Pause(_skeletonGraphic.Get());
    if (_drawButton) _drawButton->GetNode().SetActive(true);
    if (_tutorialHand) _tutorialHand->SetActive(true);
}

void Step3Controller::OnDrawEvent(const std::string& name) {
    if (name != kCompleteEvent) return;
    if (_soundController) _soundController->Stop();
    // Hiding the button also disarms OnPointerUp, which returns early once the button is inactive.
    if (_drawButton) _drawButton->GetNode().SetActive(false);
}

void Step3Controller::OnPointerDown() {
    if (_tutorialHand) _tutorialHand->SetActive(false);
    SpineHelper::Resume(_skeletonGraphic.Get());
    // The sound loops because the length of a hold is unknown; a release or the "complete" event
    // stops it.
    if (_soundController) _soundController->Play("Draw", true);
}

void Step3Controller::OnPointerUp() {
    // A release that reaches a button already hidden by the "complete" event must not freeze the
    // drawing's last stretch: from the event on, the animation runs to its end.
    if (!_drawButton || !_drawButton->GetNode().ActiveInHierarchy()) return;
    SpineHelper::Pause(_skeletonGraphic.Get());
    if (_soundController) _soundController->Stop();
}

void Step3Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"draw", "draw2", "idle6"});
}

}  // namespace MorviTransform::Mint
