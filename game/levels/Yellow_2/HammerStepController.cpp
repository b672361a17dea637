/*
 * Works through a list of hammer blows whose front record is always the current one. A hit in
 * OnDrag snaps the hammer into place, the snap's callback starts the slam, and the slam's Complete
 * event reaches OnAnimationComplete, which erases the record and hands the hammer back or
 * completes the step. Play adds the two skeleton handlers and RemoveHandlers takes them off, at
 * completion or on destruction.
 */
#include "game/levels/Yellow_2/HammerStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::HammerStep {

ENGINE_REGISTER_COMPONENT(HammerStepController)

void HammerStepController::Fields(engine::FieldVisitor& v) {
    RecordListHit::Fields(v);
    v.Field("_hammerSound", _hammerSound);
    v.Field("_hammer", _hammer);
    v.Field("_hammerSlamInforList", _hammerSlamInforList);
}

void HammerStepController::DeclarePlays(SkeletonPlays& plays) const {
    RecordListHit::DeclarePlays(plays);
    for (const HammerSlamInfor& slam : _hammerSlamInforList)
        plays.Animation(slam.AnimationSlamName).Animation(slam.AnimationIdleName);
    plays.Events({"hammer"});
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
    EnterTool(_hammer.Get(), [this] {
        SetupHand();
        if (!_hammerSlamInforList.empty() && _hammerSlamInforList.front().GOCircle)
            _hammerSlamInforList.front().GOCircle->SetActive(true);
    });
    if (!_skeletonGraphic) return;
    // A token of 0 means not subscribed, so a second Play does not add the handlers twice and
    // double the sound.
    if (!_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnEventTrigger(entry, e); }, this);
    if (!_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
}

void HammerStepController::OnDrag() {
    HideHand();
    if (!_hammer) return;
    // Order::InOrder goes with reading front() below: Pick's index is tested only for its sign.
    if (Pick(&_hammer->Transform(), _hammerSlamInforList, Order::InOrder,
             [](const HammerSlamInfor& slam) { return slam.RectSlam.Get(); }) < 0)
        return;
    const HammerSlamInfor& slam = _hammerSlamInforList.front();
    if (slam.GOCircle) slam.GOCircle->SetActive(false);
    // The callback runs later, so it takes copies; slam refers into a vector that
    // OnAnimationComplete erases from.
    engine::Ref<Hammer> hammer = _hammer;
    const engine::Ref<engine::RectTransform> end = slam.TfEnd;
    const std::string animation = slam.AnimationSlamName;
    // The hammer is hidden before it is turned back and moved, so the jump is not seen. With an
    // Angle of 30 it settles at 30 degrees, vanishes, and is set to 0 at TfEnd for its next
    // appearance.
    SnapTo(_hammer.Get(), slam.TfStart.Get(), std::nullopt, slam.Angle, [this, hammer, end, animation] {
        if (!hammer) return;
        hammer->GetNode().SetActive(false);
        hammer->Transform().SetLocalRotationZ(0);
        if (end) hammer->Transform().SetPosition(end->position());
        SetCharacter(animation, false);
    });
}

void HammerStepController::OnEnd() {
    if (_hammer) _hammer->ResetPosition(true, nullptr);
}

void HammerStepController::OnEventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "hammer") PlaySound(_hammerSound);
}

void HammerStepController::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry || _hammerSlamInforList.empty()) return;
    // The looping idle raises Complete as well. Only the current record's slam may advance the
    // list, otherwise each idle loop would use up a blow.
    if (entry->AnimationName() != _hammerSlamInforList.front().AnimationSlamName) return;
    // Must come before the erase, after which front() is the next record or does not exist.
    SetCharacter(_hammerSlamInforList.front().AnimationIdleName, true);
    _hammerSlamInforList.erase(_hammerSlamInforList.begin());
    if (_hammerSlamInforList.empty()) {
        CompleteStep();
        return;
    }
    if (_hammerSlamInforList.front().GOCircle) _hammerSlamInforList.front().GOCircle->SetActive(true);
    if (!_hammer) return;
    _hammer->GetNode().SetActive(true);
    // Dragging and the callbacks are given back for the next blow.
    _hammer->SetActiveDrag(true);
    SubcribeHammerEvent();
}

void HammerStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    RemoveHandlers();
    if (_hammer) {
        _hammer->RemoveAllEvent();
        // It leaves hidden, as it was put away after the last blow.
        LeaveTool(_hammer.Get());
    }
    RecordListHit::CompleteStep();
}

void HammerStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    // Cleared so that OnDestroy, running after CompleteStep, finds nothing to remove.
    _eventHandler = _completeHandler = 0;
}

void HammerStepController::OnDestroy() {
    // Covers a step destroyed before it completes: both handlers capture this.
    RemoveHandlers();
    RecordListHit::OnDestroy();
}

}  // namespace MorviTransform::Yellow_2::HammerStep
