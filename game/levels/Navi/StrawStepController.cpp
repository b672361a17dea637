/*
 * Cleans the dirty spots one at a time, with _currentDirtyInfor as the shared state that links the
 * stages. OnDrag sets it when the tip hits a spot, OnSettled and the skeleton events read it to
 * know which record to play and which water to grow, and OnAnimationComplete clears it. Finished
 * records are gathered in _doneList, and the straw is brought back by ReturnStraw until no spot
 * remains. The skeleton handlers stay subscribed across all spots and are removed at the end or in
 * OnDestroy.
 */
#include "game/levels/Navi/StrawStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Navi::StrawStep {

ENGINE_REGISTER_COMPONENT(StrawStepController)

void StrawStepController::DeclarePlays(SkeletonPlays& plays) const {
    RecordListHit::DeclarePlays(plays);
    // The animation names come from the level's records, so they are declared spot by spot rather
    // than as fixed names.
    for (const DirtyObjectInfor& spot : _rectDirtyInforList)
        plays.Animation(spot.RemoveAnimationName).Animation(spot.IdleAnimationName);
}

void StrawStepController::Fields(engine::FieldVisitor& v) {
    RecordListHit::Fields(v);
    v.Field("_strawSound", _strawSound);
    v.Field("_liquidSound", _liquidSound);
    v.Field("_straw", _straw);
    v.Field("_rectDirtyInforList", _rectDirtyInforList);
}

// Gives null when no spot is being cleaned or the index lies outside the list, so callers must
// test the result.
const DirtyObjectInfor* StrawStepController::CurrentDirtyInfor() const {
    if (!_currentDirtyInfor || *_currentDirtyInfor >= _rectDirtyInforList.size()) return nullptr;
    return &_rectDirtyInforList[*_currentDirtyInfor];
}

void StrawStepController::StartStep() {
    RecordListHit::StartStep();
    SubcribeStrawEvent();
}

void StrawStepController::SubcribeStrawEvent() {
    if (_straw)
        _straw->SetCallbackWithAction([this] { HideHand(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void StrawStepController::Play() {
    EnterTool(_straw.Get(), [this] { SetupHand(); });
    if (!_skeletonGraphic) return;
    if (!_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
    if (!_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnEventTrigger(entry, e); }, this);
}

void StrawStepController::OnDrag() {
    HideHand();
    // An index already set means a spot is being cleaned, and no other may be picked until it is
    // done.
    if (_currentDirtyInfor || !_straw) return;
    const int hit = Pick(_straw->RectDetect(), _rectDirtyInforList, Order::AnyOrder,
                         [](const DirtyObjectInfor& spot) { return spot.RectDirty.Get(); });
    if (hit < 0) return;
    // Stored before SnapTo, since OnSettled finds its spot through this index.
    _currentDirtyInfor = static_cast<std::size_t>(hit);
    const DirtyObjectInfor& spot = _rectDirtyInforList[*_currentDirtyInfor];
    SnapTo(_straw.Get(), spot.TfStart.Get(), spot.StrawScale, spot.ZAngleRotate, [this] { OnSettled(); });
}

void StrawStepController::OnSettled() {
    const DirtyObjectInfor* spot = CurrentDirtyInfor();
    if (!spot) return;
    if (spot->GoBlackEye) spot->GoBlackEye->SetActive(false);
    if (_straw) _straw->GetNode().SetActive(false);
    SetCharacter(spot->RemoveAnimationName, false);
    QueueCharacter(spot->IdleAnimationName, true);
}

void StrawStepController::OnEnd() {
    if (_straw) _straw->ResetPosition(true, nullptr);
}

void StrawStepController::OnEventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "water") {
        const DirtyObjectInfor* spot = CurrentDirtyInfor();
        // The target is counted from the scale at this moment: at 0.5 with a ScaleIncrease of 0.25
        // the water grows to 0.75.
        if (spot && spot->DirtyWater)
            spot->DirtyWater->ScaleWater(spot->DirtyWater->GetScale() + spot->ScaleIncrease);
    } else if (e.name == "straw") {
        PlaySound(_strawSound);
        Vibrate(kStrawVibration);
    } else if (e.name == "water_straw") {
        PlaySound(_liquidSound);
    }
}

void StrawStepController::OnAnimationComplete(engine::TrackEntry entry) {
    const DirtyObjectInfor* spot = CurrentDirtyInfor();
    // Idle completions arrive here too; only the current spot's cleaning animation counts.
    if (!entry || !spot || entry->AnimationName() != spot->RemoveAnimationName) return;
    // The pointer spot refers into the list handed to Take, so it is not used after this call.
    const bool remain = Take(_rectDirtyInforList, _doneList, *_currentDirtyInfor);
    // Cleared so that OnDrag accepts the next spot and the old index is not applied to a changed
    // list.
    _currentDirtyInfor.reset();
    if (remain) {
        engine::StartTask(this, ReturnStraw());
        return;
    }
    // The water of every finished spot stays visible until now and fades together; records without
    // water are skipped.
    for (const DirtyObjectInfor& done : _doneList)
        if (done.DirtyWater) done.DirtyWater->BlurWater();
    RemoveHandlers();
    CompleteStep();
}

engine::Task StrawStepController::ReturnStraw() {
    if (!_straw) co_return;
    SubcribeStrawEvent();
    engine::RectTransform& rt = _straw->Transform();
    // Undoes the scale and z turn that SnapTo gave the straw for the last spot, while it is still
    // hidden.
    rt.SetLocalScale(engine::Vector3(1, 1, 1));
    rt.SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    _straw->ResetPosition(0.0f, nullptr);
    for (int i = 0; i < kReturnFrames; ++i) co_await engine::NextFrame(this);
    // The straw may have gone during the frames waited, so it is tested again.
    if (!_straw) co_return;
    _straw->GetNode().SetActive(true);
    // The callback holds its own reference to the straw and does not touch this step. Dragging is
    // enabled only once the slide-in has ended.
    engine::Ref<Straw> straw = _straw;
    SlideIn(&_straw->Transform(), [straw] {
        if (straw) straw->SetActiveDrag(true);
    });
}

void StrawStepController::CompleteStep() {
    // A repeated call stops here, so the straw's events are removed and the base completion is run
    // only once.
    if (IsStepCompleted()) return;
    if (_straw) _straw->RemoveAllEvent();
    RecordListHit::CompleteStep();
}

void StrawStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _eventHandler = _completeHandler = 0;
}

void StrawStepController::OnDestroy() {
    RemoveHandlers();
    RecordListHit::OnDestroy();
}

}  // namespace MorviTransform::Navi::StrawStep
