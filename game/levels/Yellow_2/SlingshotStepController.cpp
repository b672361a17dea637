/*
 * Works through the slingshot shots as a queue: the front record of _slingshotInforList is the
 * current shot and is erased when its shot animation completes, so an empty list ends the step.
 * Play starts a coroutine that subscribes to the skeleton and brings in the first shot; from then
 * on the skeleton's callbacks drive progress and start NextShot for each later record. _isShot
 * separates a stretch that a release can still cancel from a shot that is already away.
 */
#include "game/levels/Yellow_2/SlingshotStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::SlingshotStep {

ENGINE_REGISTER_COMPONENT(SlingshotStepController)

void SlingshotStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_impactSound", _impactSound);
    v.Field("_strectSound", _strectSound);
    v.Field("_slingshotObject", _slingshotObject);
    v.Field("_slingshotInforList", _slingshotInforList);
}

void SlingshotStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    for (const SlingshotInfor& shot : _slingshotInforList)
        plays.Animation(shot.MoveInAnimaiton).Animation(shot.IdleAnimation).Animation(shot.ShotAnimation);
    // Keep these names identical to the ones OnEventTrigger compares.
    plays.Events({"step_9_end", "step9_eye"});
}

void SlingshotStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeSlingshotEvent();
}

void SlingshotStepController::SubcribeSlingshotEvent() {
    if (_slingshotObject)
        _slingshotObject->SetCallbackWithAction([this] { OnBegin(); }, nullptr, [this] { OnEnd(); });
}

void SlingshotStepController::Play() {
    engine::StartTask(this, PlayRoutine());
}

engine::Task SlingshotStepController::PlayRoutine() {
    if (_skeletonGraphic) {
        // A non-zero token means the handler is already attached. Without this check a repeated
        // Play would subscribe twice, and one completion could erase two records.
        if (!_completeHandler)
            _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
                [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
        if (!_eventHandler)
            _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
                [this](engine::TrackEntry entry, const engine::EventData& e) { OnEventTrigger(entry, e); },
                this);
    }
    if (_slingshotInforList.empty()) co_return;
    MoveIn(_slingshotInforList.front());
    // A fixed wait, not tied to the animation's real length, so a move-in clip of another length
    // needs kMoveInTime changed with it.
    co_await Wait(kMoveInTime);
    if (!_slingshotObject) co_return;
    _slingshotObject->GetNode().SetActive(true);
    _slingshotObject->SetInitPosition();
    _slingshotObject->SetActiveDrag(true);
    SetupHand();
}

void SlingshotStepController::MoveIn(const SlingshotInfor& shot) {
    SetCharacter(shot.MoveInAnimaiton, false);
    QueueCharacter(shot.IdleAnimation, true);
}

void SlingshotStepController::OnBegin() {
    HideHand();
    if (_isShot || _slingshotInforList.empty()) return;
    PlaySound(_strectSound);
    SetCharacter(_slingshotInforList.front().ShotAnimation, false);
}

// Before "step_9_end" the idle takes over from ShotAnimation and the record stays at the front for
// another try. Once _isShot is set, a release leaves the character alone so the shot can run to
// its completion.
void SlingshotStepController::OnEnd() {
    StopSound(_strectSound);
    if (_slingshotObject) _slingshotObject->ResetPosition(0.0f, nullptr);
    if (!_isShot && !_slingshotInforList.empty())
        SetCharacter(_slingshotInforList.front().IdleAnimation, true);
}

void SlingshotStepController::OnEventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "step_9_end") {
        StopSound(_strectSound);
        if (_slingshotObject) {
            _slingshotObject->GetNode().SetActive(false);
            _slingshotObject->SetActiveDrag(false);
        }
        _isShot = true;
    } else if (e.name == "step9_eye") {
        PlaySound(_impactSound);
    }
}

void SlingshotStepController::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry || _slingshotInforList.empty()) return;
    // Move-ins and looping idles report completion here too; only the front record's ShotAnimation
    // counts. With two records, the first match leaves one and starts NextShot, the second leaves
    // none and completes the step.
    if (entry->AnimationName() != _slingshotInforList.front().ShotAnimation) return;
    _slingshotInforList.erase(_slingshotInforList.begin());
    if (_slingshotInforList.empty()) {
        CompleteStep();
        return;
    }
    engine::StartTask(this, NextShot());
}

engine::Task SlingshotStepController::NextShot() {
    if (_slingshotInforList.empty()) co_return;
    MoveIn(_slingshotInforList.front());
    co_await Wait(kMoveInTime);
    if (_slingshotObject) {
        _slingshotObject->GetNode().SetActive(true);
        _slingshotObject->SetActiveDrag(true);
    }
    // Cleared only after the wait, so OnBegin still ignores presses while the next slingshot moves
    // in.
    _isShot = false;
}

void SlingshotStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    RemoveHandlers();
    if (_slingshotObject) _slingshotObject->RemoveAllEvent();
    StopSound(_strectSound);
    DragInterfaceStep::CompleteStep();
}

void SlingshotStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    // Zeroed tokens make a second call harmless, as when OnDestroy follows CompleteStep.
    _eventHandler = _completeHandler = 0;
}

void SlingshotStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    StopSound(_strectSound);
}

void SlingshotStepController::OnDestroy() {
    RemoveHandlers();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Yellow_2::SlingshotStep
