/*
 * Runs the pen step as a chain of callbacks: the pen's drag leads to the snap, the snap to the
 * hold object, and the hold object's press and release to the paused animation. Two listeners on
 * the character's animation state carry the step to its end, first on a named event inside the
 * animation, then on its completion. Each listener removes itself when it has done its work, and
 * its token, zero once removed, tells whether it is still attached.
 */
#include "game/levels/Yellow/Print3DStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow::Print3dStep {

ENGINE_REGISTER_COMPONENT(Print3DStepController)

void Print3DStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"idle4"});
}

void Print3DStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_tfPenBeginMoveing", _tfPenBeginMoveing);
    v.Field("_morviSound", _morviSound);
    v.Field("_print3d", _print3d);
    v.Field("_printingObject", _printingObject);
    v.Field("_rectPrint3DDetect", _rectPrint3DDetect);
    v.Field("_rectWound", _rectWound);
    v.Field("_printAnimationName", _printAnimationName);
    v.Field("_idleAnimationName", _idleAnimationName);
}

void Print3DStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribePrint3DEvent();
    // Without a skeleton the pen can still be dragged, but neither listener exists, so nothing
    // here would complete the step.
    if (!_skeletonGraphic) return;
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    _eventHandler = state.Event.Add(
        [this](engine::TrackEntry entry, const engine::EventData& e) { OnAnimationEvent(entry, e); }, this);
    _completeHandler =
        state.Complete.Add([this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
}

void Print3DStepController::SubcribePrint3DEvent() {
    if (!_print3d) return;
    _print3d->SetCallbackWithAction([this] { HideHand(); }, [this] { OnPenDrag(); },
                                    [this] {
                                        if (_print3d) _print3d->ResetPosition(nullptr);
                                    });
}

void Print3DStepController::Play() {
    EnterTool(_print3d.Get(), [this] { SetupHand(); });
}

void Print3DStepController::OnPenDrag() {
    HideHand();
    if (!Hits(_rectPrint3DDetect.Get(), _rectWound.Get())) return;
    // Without a target transform the pen's own position is used, so it only turns where it is.
    engine::Vector3 point =
        _tfPenBeginMoveing ? _tfPenBeginMoveing->position() : _print3d->Transform().position();
    Snap(_print3d.Get(), point, kPenAngle, [this] { OnPenReached(); });
}

// The hold object gets its callbacks and its home position before it is shown, so the first press
// already finds them in place. It has no drag callback, since only press and release matter.
void Print3DStepController::OnPenReached() {
    if (_print3d) _print3d->GetNode().SetActive(false);
    if (_printingObject) {
        _printingObject->SetCallbackWithAction([this] { OnPrintPress(); }, nullptr,
                                               [this] { OnPrintRelease(); });
        _printingObject->SetInitPosition();
        _printingObject->SetActiveDrag(true);
        _printingObject->GetNode().SetActive(true);
    }
    SetAndPausePrintAnimation();
}

void Print3DStepController::SetAndPausePrintAnimation() {
    _paused.SetAndPause(_skeletonGraphic.Get(), _printAnimationName);
}

void Print3DStepController::ContinuePrintAnimation() {
    _paused.Continue();
}

void Print3DStepController::PlayIdle() {
    _paused.Pause(_idleAnimationName);
}

void Print3DStepController::OnPrintPress() {
    PlaySound(_morviSound);
    ContinuePrintAnimation();
}

void Print3DStepController::OnPrintRelease() {
    StopSound(_morviSound);
    PlayIdle();
    if (_printingObject) _printingObject->ResetPosition(0.0f, nullptr);
}

// Ends the player's part. The zeroed token lets this run once, even if the animation raises the
// event again.
void Print3DStepController::OnAnimationEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != kCompleteEvent || !_eventHandler) return;
    StopSound(_morviSound);
    if (_skeletonGraphic) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _eventHandler = 0;
    // Makes sure the animation is running, because from here on no press will continue it.
    ContinuePrintAnimation();
    if (_printingObject) {
        _printingObject->SetActiveDrag(false);
        // Without this, a late release would call PlayIdle and freeze the animation, and its
        // completion would never arrive.
        _printingObject->RemoveAllEvent();
        _printingObject->GetNode().SetActive(false);
    }
}

// The listener hears completions from the whole animation state, including the idle that plays
// while printing is paused, so the name check lets only the printing animation finish the step.
void Print3DStepController::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry || entry->AnimationName() != _printAnimationName || !_completeHandler) return;
    if (_skeletonGraphic) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _completeHandler = 0;
    SetCharacter("idle4", true);
    CompleteStep();
}

// The tokens are tested separately because the listeners end at different times: if the step is
// destroyed after the "complete" event but before the animation's end, only _completeHandler is
// still set.
void Print3DStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    if (_eventHandler) state.Event.Remove(_eventHandler);
    if (_completeHandler) state.Complete.Remove(_completeHandler);
    _eventHandler = _completeHandler = 0;
}

void Print3DStepController::OnDestroy() {
    RemoveHandlers();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Yellow::Print3dStep
