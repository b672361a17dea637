/*
 * Fits the tweezers into the record flow of the base step: the drag callbacks call the base's
 * record handling, and the base gets its data through FirstRecord and PopFirstRecord.
 * _lipsAdjustmentInforList works as a queue, its front being the record handed out and its size
 * the number left. Popped records are erased, so the list shrinks as the step goes on.
 */
#include "game/levels/Green/TweezersStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::TweezersStep {

ENGINE_REGISTER_COMPONENT(TweezersStepController)

void TweezersStepController::Fields(engine::FieldVisitor& v) {
    RecordListHitStep::Fields(v);
    v.Field("_tweezerSound", _tweezerSound);
    v.Field("_tweezers", _tweezers);
    v.Field("_lipsAdjustmentInforList", _lipsAdjustmentInforList);
}

void TweezersStepController::StartStep() {
    RecordListHitStep::StartStep();
    SubcribeTweezersEvent();
}

void TweezersStepController::SubcribeTweezersEvent() {
    if (_tweezers)
        _tweezers->SetCallbackWithAction([this] { HideHand(); }, [this] { OnRecordDrag(); },
                                         [this] { OnRecordEnd(); });
}

void TweezersStepController::Play() {
    EnterTool(_tweezers.Get(), [this] { SetupHand(); });
    BeginRecords();
}

HitRecord TweezersStepController::FirstRecord() {
    // front() needs a non-empty list, so RecordsLeft must be above zero when this is called.
    const LipsAdjustmentInfor& lips = _lipsAdjustmentInforList.front();
    HitRecord r;
    r.start = lips.TfStart.Get();
    r.end = lips.TfEnd.Get();
    r.action = lips.AdjustAnimationName;
    r.idle = lips.IdleAnimationName;
    r.target = lips.RectDetect.Get();
    r.angle = lips.Angle;
    r.circle = lips.GOCircle.Get();
    return r;
}

void TweezersStepController::PopFirstRecord() {
    // The later records move down by one: with three in the list, the second becomes the front and
    // RecordsLeft gives 2. An empty list stays as it is.
    if (!_lipsAdjustmentInforList.empty()) _lipsAdjustmentInforList.erase(_lipsAdjustmentInforList.begin());
}

void TweezersStepController::OnRecordEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "sound") PlaySound(_tweezerSound);
}

void TweezersStepController::DeclarePlays(SkeletonPlays& plays) const {
    RecordListHitStep::DeclarePlays(plays);
    plays.Events({"sound"});
    for (const LipsAdjustmentInfor& lips : _lipsAdjustmentInforList)
        plays.Animation(lips.AdjustAnimationName).Animation(lips.IdleAnimationName);
}

}  // namespace MorviTransform::Green::TweezersStep
