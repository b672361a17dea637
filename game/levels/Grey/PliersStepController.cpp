/*
 * Joins three sources of calls: the pliers' drag, the pull hooks of TimedPullStep and the
 * skeleton's animation events. Dragging the pliers onto the handle hides them and arms the pull on
 * _removeSwordObject; the hooks then start or stop "step_2" and the knife sound, and the
 * completion of "step_2" ends the step. The two handler tokens are 0 while nothing is attached.
 */
#include "game/levels/Grey/PliersStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::PilersStep {

ENGINE_REGISTER_COMPONENT(PliersStepController)

void PliersStepController::DeclarePlays(SkeletonPlays& plays) const {
    TimedPullStep::DeclarePlays(plays);
    plays.Animations({"step_2_idle", "step_2", "step_8_3"});
}

void PliersStepController::Fields(engine::FieldVisitor& v) {
    TimedPullStep::Fields(v);
    v.Field("_tfPilersBeginMoveing", _tfPilersBeginMoveing);
    v.Field("_pliers", _pliers);
    v.Field("_removeSwordObject", _removeSwordObject);
    v.Field("_rectPliersDetect", _rectPliersDetect);
    v.Field("_rectSwordHandle", _rectSwordHandle);
    v.Field("_pullThreshHoldTime", _pullThreshHoldTime, 1.0f);
    v.Field("_soundKnife", _soundKnife);
    v.Field("_soundKnife2", _soundKnife2);
    v.Field("_soundEyeout", _soundEyeout);
    v.Field("_pliersSound", _pliersSound);
}

void PliersStepController::StartStep() {
    TimedPullStep::StartStep();
    SubcribePliersEvent();
    if (_skeletonGraphic)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
}

void PliersStepController::SubcribePliersEvent() {
    if (!_pliers) return;
    _pliers->SetCallbackWithAction([this] { HideHand(); }, [this] { OnPliersDrag(); },
                                   [this] {
                                       if (_pliers) _pliers->ResetPosition(nullptr);
                                   });
}

void PliersStepController::Play() {
    EnterTool(_pliers.Get(), [this] { SetupHand(); });
    // The token test keeps a second Play from attaching another handler, which would play the
    // eye-out sound twice for one event.
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnAnimationEvent(entry, e); },
            this);
}

void PliersStepController::OnPliersDrag() {
    HideHand();
    if (!Hits(_rectPliersDetect.Get(), _rectSwordHandle.Get())) return;
    // Without a start point the pliers stay where they are and only turn to kPliersAngle.
    const engine::Vector3 point =
        _tfPilersBeginMoveing ? _tfPilersBeginMoveing->position() : _pliers->Transform().position();
    Snap(_pliers.Get(), point, kPliersAngle, [this] { engine::StartTask(this, OnGripped()); });
}

engine::Task PliersStepController::OnGripped() {
    if (_pliers) _pliers->GetNode().SetActive(false);
    // Armed before the wait below, so the handle can already be held during the 0.2 s before the
    // grip's vibration and sound.
    ArmPull(_removeSwordObject.Get(), _pullThreshHoldTime);
    SetIdle();
    co_await Wait(kGripVibrationDelay);
    Vibrate(kVibration);
    PlaySound(_pliersSound);
}

void PliersStepController::SetIdle() {
    StopSound(_soundKnife);
    SetCharacter("step_2_idle", true);
}

void PliersStepController::OnPullPressed() {
    PlaySound(_soundKnife);
}

void PliersStepController::OnPullStarted() {
    if (engine::TrackEntry pull = SetCharacter("step_2", false)) pull->SetTimeScale(1);
}

void PliersStepController::OnPullReleased(bool done) {
    StopSound(_soundKnife);
    // Letting go after 0.6 s of a 1 s threshold comes with done false, and the idle replaces
    // "step_2". With done true "step_2" must be left to play on, since OnAnimationComplete waits
    // for its end.
    if (!done) SetIdle();
}

void PliersStepController::OnAnimationEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "sound") PlaySound(_soundEyeout);
}

void PliersStepController::OnAnimationComplete(engine::TrackEntry entry) {
    // The looping idle raises Complete as well, so the name is compared in full. The token test
    // lets only the first completion of "step_2" through.
    if (!entry || entry->AnimationName() != "step_2" || !_completeHandler) return;
    // Detached before "step_8_3" is set and the step completes, so this ending is handled once.
    if (_skeletonGraphic) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _completeHandler = 0;
    SetCharacter("step_8_3", true);
    StopSound(_soundKnife);
    if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _eventHandler = 0;
    CompleteStep();
}

void PliersStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _eventHandler = _completeHandler = 0;
}

void PliersStepController::OnDisable() {
    TimedPullStep::OnDisable();
    // Disabling the step in the middle of a hold silences the knife sound too, without relying on
    // a release.
    StopSound(_soundKnife);
}

void PliersStepController::OnDestroy() {
    // The handlers capture this step, so they leave the skeleton before the base tears the step
    // down.
    RemoveHandlers();
    TimedPullStep::OnDestroy();
}

}  // namespace MorviTransform::Grey::PilersStep
