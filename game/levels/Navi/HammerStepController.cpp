/*
 * Runs the hammer step from the drag callbacks to the end of the slam animation. A hit found in
 * OnDrag snaps the hammer to its place, and the settled hammer starts the slam task. From there
 * the skeleton's callbacks take over: an event drives the blow's sound, and the animation's
 * completion ends the step. Play adds both skeleton handlers, each removes itself once it has done
 * its work, and OnDestroy removes what is left.
 */
#include "game/levels/Navi/HammerStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Navi::HammerStep {

ENGINE_REGISTER_COMPONENT(HammerStepController)

void HammerStepController::DeclarePlays(SkeletonPlays& plays) const {
    RecordListHit::DeclarePlays(plays);
    plays.Animations({"tray", "idle6"});
}

void HammerStepController::Fields(engine::FieldVisitor& v) {
    RecordListHit::Fields(v);
    v.Field("_hammerSound", _hammerSound);
    v.Field("_hammerSpinSound", _hammerSpinSound);
    v.Field("_hammer", _hammer);
    v.Field("_hammerSlamInfor", _hammerSlamInfor);
    v.Field("_goThornList", _goThornList);
}

void HammerStepController::StartStep() {
    RecordListHit::StartStep();
    SubcribeHammerEvent();
}

void HammerStepController::SubcribeHammerEvent() {
    if (_hammer)
        _hammer->SetCallbackWithAction([this] { HideHand(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void HammerStepController::Play() {
    EnterTool(_hammer.Get(), [this] { SetupHand(); });
    if (_skeletonGraphic) {
        // A token of 0 means no handler is held, so a second Play does not subscribe twice.
        if (!_completeHandler)
            _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
                [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
        if (!_eventHandler)
            _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
                [this](engine::TrackEntry entry, const engine::EventData& e) { OnEventTrigger(entry, e); },
                this);
    }
    SetCharacter("tray", false);
    QueueCharacter("idle6", true);
}

void HammerStepController::OnDrag() {
    HideHand();
    if (_isSlammed || !_hammer) return;
    // Pick works on a list, so the single record is wrapped in a list of pointers, which also
    // avoids copying it. A hit gives index 0, and a negative result means no hit.
    const std::vector<const HammerSlamInfor*> target{&_hammerSlamInfor};
    if (Pick(_hammer->RectDetect(), target, Order::InOrder,
             [](const HammerSlamInfor* slam) { return slam->RectSlam.Get(); }) < 0)
        return;
    // Set before the snap starts, because drag calls may still come while the hammer settles and
    // would pick the target again. Nothing here sets it back, so the step takes one blow.
    _isSlammed = true;
    SnapTo(_hammer.Get(), _hammerSlamInfor.TfStart.Get(), _hammerSlamInfor.Scale, std::nullopt, [this] {
        if (_hammer) _hammer->GetNode().SetActive(false);
        engine::StartTask(this, PerformSlamAnimation());
        PlaySound(_hammerSpinSound);
    });
}

void HammerStepController::OnEnd() {
    if (_hammer) _hammer->ResetPosition(true, nullptr);
}

engine::Task HammerStepController::PerformSlamAnimation() {
    SetCharacter(_hammerSlamInfor.SlamAnimation, false);
    QueueCharacter(_hammerSlamInfor.IdleAnimation, true);
    // The wait starts together with the slam animation, so the thorns appear at a fixed point of
    // it; a change to that animation's timing needs a matching kThornDelay.
    co_await Wait(kThornDelay);
    for (const auto& thorn : _goThornList)
        if (thorn) thorn->SetActive(true);
}

void HammerStepController::OnEventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "hammer") return;
    PlaySound(_hammerSound);
    Vibrate(kHammerVibration);
    // The handler drops itself after the first "hammer" event, so later ones in the animation make
    // no sound or vibration.
    if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _eventHandler = 0;
}

void HammerStepController::OnAnimationComplete(engine::TrackEntry entry) {
    // The tray and idle animations run on the same skeleton, so the name check keeps their
    // completions from ending the step.
    if (!entry || entry->AnimationName() != _hammerSlamInfor.SlamAnimation) return;
    if (_skeletonGraphic && _completeHandler)
        _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _completeHandler = 0;
    CompleteStep();
}

// A token already cleared by its own handler is skipped here.
void HammerStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _eventHandler = _completeHandler = 0;
}

void HammerStepController::OnDestroy() {
    RemoveHandlers();
    RecordListHit::OnDestroy();
}

}  // namespace MorviTransform::Navi::HammerStep
