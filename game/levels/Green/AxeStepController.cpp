/*
 * Supplies the cuts and the tool wiring to the record-list hit step. The front entry of
 * _axeCutInforList is the current cut: FirstRecord translates it into a HitRecord and
 * PopFirstRecord removes it, so the list's size is also the count of cuts left. Drag callbacks are
 * forwarded to the base handlers.
 */
#include "game/levels/Green/AxeStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::AxeStep {

ENGINE_REGISTER_COMPONENT(AxeStepController)

void AxeStepController::Fields(engine::FieldVisitor& v) {
    RecordListHitStep::Fields(v);
    v.Field("_axeSound", _axeSound);
    v.Field("_axe", _axe);
    v.Field("_axeCutInforList", _axeCutInforList);
}

void AxeStepController::StartStep() {
    RecordListHitStep::StartStep();
    SubcribeAxeEvent();
}

void AxeStepController::SubcribeAxeEvent() {
    if (_axe)
        _axe->SetCallbackWithAction([this] { HideHand(); }, [this] { OnRecordDrag(); },
                                    [this] { OnRecordEnd(); });
}

void AxeStepController::Play() {
    EnterTool(_axe.Get(), [this] { SetupHand(); });
    SetCharacter("hammer1", false);
    QueueCharacter("idle2", true);
    BeginRecords();
}

// The list must not be empty, since front() on an empty vector is undefined; RecordsLeft gives the
// count to check.
HitRecord AxeStepController::FirstRecord() {
    const AxeCutInfor& cut = _axeCutInforList.front();
    HitRecord r;
    r.start = cut.TfStart.Get();
    r.end = cut.TfEnd.Get();
    r.action = cut.CutAnimationName;
    r.idle = cut.IdleAnimationName;
    r.target = cut.RectDetectCut.Get();
    return r;
}

void AxeStepController::PopFirstRecord() {
    if (!_axeCutInforList.empty()) _axeCutInforList.erase(_axeCutInforList.begin());
}

void AxeStepController::OnRecordEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "hammer") PlaySound(_axeSound);
}

void AxeStepController::DeclarePlays(SkeletonPlays& plays) const {
    RecordListHitStep::DeclarePlays(plays);
    plays.Animations({"hammer1", "idle2"}).Events({"hammer"});
    // Cut and loop names come from the list's data, so they are declared from the entries still
    // present when this is called.
    for (const AxeCutInfor& cut : _axeCutInforList)
        plays.Animation(cut.CutAnimationName).Animation(cut.IdleAnimationName);
}

}  // namespace MorviTransform::Green::AxeStep
