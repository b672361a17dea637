/*
 * Runs a wiping step in which dragging the towel erases blood cards and stains the towel to match.
 * PlayRoutine shows the cards and brings the towel in, and ReadyRoutine lifts the tap blocker
 * after its arrival. OnBegin and OnEnd switch card input on and off, while OnDrag compares
 * progress with the last stored sum for the sound and uses the mean for the stain and the finish
 * test.
 */
#include "game/levels/Green/TowelStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::TowelStep {

ENGINE_REGISTER_COMPONENT(TowelStepController)

void TowelStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_soundCleanBlood", _soundCleanBlood);
    v.Field("_towel", _towel);
    v.Field("_scratchBloodList", _scratchBloodList);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_goPreventClick", _goPreventClick);
    v.Field("_imgTowelBlood", _imgTowelBlood);
}

void TowelStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeTowelEvent();
}

void TowelStepController::SubcribeTowelEvent() {
    if (_towel)
        _towel->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void TowelStepController::Play() {
    engine::StartTask(this, PlayRoutine());
}

engine::Task TowelStepController::PlayRoutine() {
    // Taps and dragging are both shut off before the first wait, so the towel is not draggable
    // before its entry.
    if (_goPreventClick) _goPreventClick->SetActive(true);
    if (_towel) _towel->SetActiveDrag(false);
    ScratchCards::SetShown(_scratchBloodList, true);
    co_await engine::NextFrame(this);
    co_await engine::NextFrame(this);
    SetCharacter("idle13", true);
    EnterTool(_towel.Get(), [this] { engine::StartTask(this, ReadyRoutine()); });
}

engine::Task TowelStepController::ReadyRoutine() {
    SetupHand();
    co_await Wait(kBlockerAfterReady);
    if (_goPreventClick) _goPreventClick->SetActive(false);
}

void TowelStepController::OnBegin() {
    HideHand();
    ScratchCards::SetInput(_scratchBloodList, true);
}

void TowelStepController::OnDrag() {
    HideHand();
    if (IsStepCompleted()) return;
    const float sum = ScratchCards::Sum(_scratchBloodList);
    // Compares with the sum stored at the last change, so holding the towel still or moving it
    // over clean areas requests no sound. From 0, a sum of 0.3 plays it once; a following frame
    // still at 0.3 does not.
    if (sum != _progressCurrent) {
        PlaySound(_soundCleanBlood);
        _progressCurrent = sum;
    }
    const float mean = ScratchCards::Mean(_scratchBloodList);
    if (_imgTowelBlood) _imgTowelBlood->SetAlpha(mean);
    if (mean < _doneValue) return;
    // The finish is reached at a mean of about 0.95, which would leave the stain slightly
    // transparent, so it is set to full here.
    if (_imgTowelBlood) _imgTowelBlood->SetAlpha(1);
    ScratchCards::SetShown(_scratchBloodList, false);
    if (_towel) {
        _towel->SetActiveDrag(false);
        _towel->RemoveAllEvent();
    }
    CompleteStep();
}

void TowelStepController::OnEnd() {
    // The wipe sound plays out: it is not stopped on the release.
    ScratchCards::SetInput(_scratchBloodList, false);
    if (_towel) _towel->ResetPosition(true, nullptr);
}

// Shuts the drag down itself as well, so a call that does not come from OnDrag also leaves the
// towel inactive before it slides away.
void TowelStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    // A release lets the wipe sound play out, but completion cuts it off.
    StopSound(_soundCleanBlood);
    if (_towel) {
        _towel->SetActiveDrag(false);
        _towel->RemoveAllEvent();
        // The callback keeps its own Ref and tests it when the move ends, so hiding the towel does
        // not go through the step.
        LeaveTool(_towel.Get(), MoveDirection::Left, kLeaveOffset, [towel = engine::Ref<Towel>(_towel)] {
            if (towel) towel->GetNode().SetActive(false);
        });
    }
    DragInterfaceStep::CompleteStep();
}

void TowelStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"idle13"});
}

}  // namespace MorviTransform::Green::TowelStep
