/*
 * Drives the ironing from two separate inputs: the iron's drag callbacks and the scratch card's
 * progress reports. The drag callbacks switch the card's input, the sound, the smoke and the
 * character, while isIroning remembers whether the contact effects are running. OnProgress alone
 * decides the end, so completion can arrive in the middle of a drag; it therefore detaches both
 * inputs before resetting the effects and completing the step.
 */
#include "game/levels/Yellow/IronStepController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/dragface/ScratchCards.h"

namespace MorviTransform::Yellow::IronStep {

ENGINE_REGISTER_COMPONENT(IronStepController)

void IronStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"close_eye", "idle4", "open_eye", "idle5"});
}

void IronStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_woundTweenTutorial", _woundTweenTutorial);
    v.Field("_morviSound", _morviSound);
    v.Field("_iron", _iron);
    v.Field("_smoke", _smoke);
    v.Field("_woundScratch", _woundScratch);
    v.Field("_rectDetect", _rectDetect);
    v.Field("_rectWound", _rectWound);
    v.Field("_goEyeBrownOverride", _goEyeBrownOverride);
    v.Field("_doneValue", _doneValue, 0.95f);
}

void IronStepController::Start() {
    // The smooth skin the iron draws back in is not there yet: the card starts scratched away.
    if (_woundScratch && _woundScratch->Card()) _woundScratch->Card()->FillInstantly();
}

void IronStepController::StartStep() {
    DragInterfaceStep::StartStep();
    if (_woundScratch && _woundScratch->Progress())
        _progressHandler =
            _woundScratch->Progress()->OnProgress.Add([this](float p) { OnProgress(p); }, this);
    SubcribeIronEvent();
}

void IronStepController::SubcribeIronEvent() {
    if (_iron)
        _iron->SetCallbackWithAction([this] { OnBeginDrag(); }, [this] { OnDrag(); },
                                     [this] { OnEndDrag(); });
}

void IronStepController::Play() {
    EnterTool(_iron.Get(), [this] {
        SetupHand();
        if (_goEyeBrownOverride) _goEyeBrownOverride->SetActive(true);
        if (_woundTweenTutorial) _woundTweenTutorial->Play();
    });
}

void IronStepController::OnBeginDrag() {
    HideHand();
    ScratchCards::SetInput(_woundScratch.Get(), true);
}

// isIroning turns the rectangle test made on each drag call into enter and leave edges: the sound,
// smoke and closed eyes start once on contact instead of restarting with every movement.
void IronStepController::OnDrag() {
    HideHand();
    if (Hits(_rectDetect.Get(), _rectWound.Get())) {
        if (_woundTweenTutorial) _woundTweenTutorial->Rewind();
        if (!isIroning) {
            PlaySound(_morviSound);
            isIroning = true;
            SetCharacter("close_eye", true);
            SetSmoke("smoke", true);
        }
    } else if (isIroning) {
        StopIroning();
    }
}

// Unlike OnEndDrag, this leaves the card's input on, because the drag is still running and the
// iron may come back onto the wound.
void IronStepController::StopIroning() {
    StopSound(_morviSound);
    isIroning = false;
    SetCharacter("idle4", false);
    SetSmoke("empty", false);
}

void IronStepController::OnEndDrag() {
    StopSound(_morviSound);
    if (_iron) _iron->ResetPosition(true, nullptr);
    isIroning = false;
    SetCharacter("idle4", false);
    SetSmoke("empty", false);
    ScratchCards::SetInput(_woundScratch.Get(), false);
}

void IronStepController::OnProgress(float progress) {
    // Progress counts down here, so the work done is 1 - progress: with _doneValue 0.95, a report
    // of 0.30 gives 0.70 and returns, while 0.04 gives 0.96 and finishes.
    if (1 - progress < _doneValue) return;
    // Must precede the clearing below, so that a report raised by it cannot enter here again and
    // complete the step twice.
    LeaveProgress();
    if (_woundScratch) {
        ScratchCards::SetInput(_woundScratch.Get(), false);
        if (engine::ScratchSurface* card = _woundScratch->Card()) {
            card->ClearInstantly();
            card->SetEnabled(false);
        }
        if (engine::ScratchProgress* p = _woundScratch->Progress()) p->SetEnabled(false);
        _woundScratch->SetEnabled(false);
    }
    if (_iron) {
        _iron->SetActiveDrag(false);
        // The player may still hold the iron; without its callbacks, a later release cannot put
        // "idle4" over the eye opening.
        _iron->RemoveAllEvent();
        // The callback holds its own reference, so hiding the iron does not go through the step.
        engine::Ref<Iron> iron = _iron;
        LeaveTool(_iron.Get(), MoveDirection::Left, kLeaveOffset, [iron] {
            if (iron) iron->GetNode().SetActive(false);
        });
    }
    PerformDoneIron();
    CompleteStep();
}

void IronStepController::PerformDoneIron() {
    SetCharacter("open_eye", false);
    QueueCharacter("idle5", true);
    SetSmoke("empty", false);
    StopSound(_morviSound);
    isIroning = false;
}

void IronStepController::SetSmoke(const char* animation, bool loop) {
    if (_smoke) _smoke->AnimationState().SetAnimation(0, animation, loop);
}

// Runs on completion and again on destruction; the zeroed token makes the second call do nothing.
void IronStepController::LeaveProgress() {
    if (_progressHandler && _woundScratch && _woundScratch->Progress())
        _woundScratch->Progress()->OnProgress.Remove(_progressHandler);
    _progressHandler = 0;
}

void IronStepController::OnDestroy() {
    LeaveProgress();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Yellow::IronStep
