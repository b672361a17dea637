/*
 * Turns the towel's drag into wiping progress: a press switches on input for the blood cards, each
 * drag frame reads how far they are erased, and a release switches input off and sends the towel
 * back. The sum of the progress shows whether anything changed, and the mean sets the dirt's alpha
 * and decides completion. _progressCurrent keeps the last sum between frames and presses.
 */
#include "game/levels/Grey/CleanStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::CleanStep {

ENGINE_REGISTER_COMPONENT(CleanStepController)

void CleanStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"step_4_2", "step_4", "step_8_3"});
}

void CleanStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_towel", _towel);
    v.Field("_scratchBloodList", _scratchBloodList);
    v.Field("_rectSoundList", _rectSoundList);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_soundCleanBlood", _soundCleanBlood);
}

void CleanStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeTowelEvent();
}

void CleanStepController::SubcribeTowelEvent() {
    if (_towel)
        _towel->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void CleanStepController::Play() {
    EnterTool(_towel.Get(), [this] {
        SetCharacter("step_4_2", true);
        SetupHand();
    });
}

void CleanStepController::OnBegin() {
    SetCharacter("step_4", true);
    ScratchCards::SetInput(_scratchBloodList, true);
    HideHand();
}

void CleanStepController::OnDrag() {
    HideHand();
    const float sum = ScratchCards::Sum(_scratchBloodList);
    // A frame that erases nothing leaves the sum equal and starts no sound. Two cards going from
    // 0.5 and 0.25 to 0.75 and 0.25 move it from 0.75 to 1.0, so the sound plays.
    if (sum != _progressCurrent) {
        PlaySound(_soundCleanBlood);
        _progressCurrent = sum;
    }
    const float mean = ScratchCards::Mean(_scratchBloodList);
    engine::Image* dirty = _towel ? _towel->ImgDirty() : nullptr;
    // With two cards and a limit of 0.95, progress of 1.0 and 0.88 gives 0.94 and wiping goes on;
    // 1.0 and 0.92 gives 0.96 and completes.
    if (mean >= _doneValue) {
        ScratchCards::SetShown(_scratchBloodList, false);
        if (dirty) dirty->SetAlpha(1);
        CompleteStep();
        return;
    }
    if (dirty) dirty->SetAlpha(mean);
}

void CleanStepController::OnEnd() {
    StopSound(_soundCleanBlood);
    SetCharacter("step_4_2", true);
    ScratchCards::SetInput(_scratchBloodList, false);
    if (_towel) _towel->ResetPosition(true, nullptr);
}

void CleanStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    SetCharacter("step_8_3", true);
    StopSound(_soundCleanBlood);
    if (_towel) {
        _towel->SetActiveDrag(false);
        // The callbacks go before the towel leaves: a release reaching OnEnd would pull it back
        // and put "step_4_2" over "step_8_3".
        _towel->RemoveAllEvent();
        // Hidden once it has left: the finish screen shows the whole level, and the towel
        // would stand beside the character there.
        engine::Ref<Towel> towel = _towel;
        LeaveTool(_towel.Get(), MoveDirection::Left, kLeaveOffset, [towel] {
            if (towel) towel->GetNode().SetActive(false);
        });
    }
    DragInterfaceStep::CompleteStep();
}

}  // namespace MorviTransform::Grey::CleanStep
