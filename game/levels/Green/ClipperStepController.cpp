/*
 * Runs a shaving step in which dragging the clipper erases hair cards and drops loose pieces as
 * progress grows. Play starts PlayRoutine, which prepares the scene and brings the clipper in, and
 * its arrival starts ReadyRoutine, which lifts the tap blocker. From then on OnBegin and OnEnd
 * switch card input and the sound, while OnDrag measures progress and ends in CompleteStep.
 * _hairDropCount and _rtfHairList advance together as pieces fall.
 */
#include "game/levels/Green/ClipperStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Green::ClipperStep {

ENGINE_REGISTER_COMPONENT(ClipperStepController)

void ClipperStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_shaverSound", _shaverSound);
    v.Field("_clipper", _clipper);
    v.Field("_scratchHairList", _scratchHairList);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_goPreventClick", _goPreventClick);
    v.Field("_rtfHairList", _rtfHairList);
    v.Field("_percentageToDropHair", _percentageToDropHair, 0.1f);
    v.Field("_hairDropCount", _hairDropCount, 1);
}

void ClipperStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeClipperEvent();
}

void ClipperStepController::SubcribeClipperEvent() {
    if (_clipper)
        _clipper->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void ClipperStepController::Play() {
    engine::StartTask(this, PlayRoutine());
}

engine::Task ClipperStepController::PlayRoutine() {
    if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), kAsideX, kAsideTime);
    // The blocker goes up and dragging is turned off before the first wait, so the clipper is not
    // draggable while the hair is still growing.
    if (_goPreventClick) _goPreventClick->SetActive(true);
    if (_clipper) _clipper->SetActiveDrag(false);
    SetCharacter("hair", false);
    co_await Wait(kHairTime);
    ScratchCards::SetShown(_scratchHairList, true);
    co_await engine::NextFrame(this);
    co_await engine::NextFrame(this);
    SetCharacter("idle6", true);
    EnterTool(_clipper.Get(), [this] { engine::StartTask(this, ReadyRoutine()); });
}

engine::Task ClipperStepController::ReadyRoutine() {
    SetupHand();
    co_await Wait(kBlockerAfterReady);
    if (_goPreventClick) _goPreventClick->SetActive(false);
}

void ClipperStepController::OnBegin() {
    HideHand();
    PlaySound(_shaverSound);
    ScratchCards::SetInput(_scratchHairList, true);
}

void ClipperStepController::DropHair(float mean) {
    // Strictly greater: a mean of exactly 0.1 drops nothing.
    while (!_rtfHairList.empty() && !_rtfHairList.front()) _rtfHairList.erase(_rtfHairList.begin());
    // With the defaults, a jump to a mean of 0.25 drops a piece on this call (above 0.1) and
    // another on the next (above 0.2), then none, as 0.25 is not above 0.3.
    if (_rtfHairList.empty() || !(mean > _percentageToDropHair * static_cast<float>(_hairDropCount))) return;
    engine::RectTransform* piece = _rtfHairList.front().Get();
    // Relative, so the fall is measured from the piece's own height: one at y 200 ends at -1300.
    engine::Tween::AnchorPosY(piece, -kHairFall, kHairFallTime).SetRelative();
    ++_hairDropCount;
    _rtfHairList.erase(_rtfHairList.begin());
}

void ClipperStepController::OnDrag() {
    HideHand();
    if (IsStepCompleted()) return;
    const float mean = ScratchCards::Mean(_scratchHairList);
    DropHair(mean);
    if (mean < _doneValue) return;
    ScratchCards::SetShown(_scratchHairList, false);
    if (_clipper) {
        _clipper->SetActiveDrag(false);
        _clipper->RemoveAllEvent();
    }
    CompleteStep();
}

void ClipperStepController::OnEnd() {
    StopSound(_shaverSound);
    ScratchCards::SetInput(_scratchHairList, false);
    if (_clipper) _clipper->ResetPosition(true, nullptr);
}

void ClipperStepController::CompleteStep() {
    // Makes a repeated call harmless: without it the clipper would be sent away again and the base
    // completion would run twice.
    if (IsStepCompleted()) return;
    if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), 0, kAsideTime);
    // Completion can come in the middle of a drag, and with the callbacks removed OnEnd cannot be
    // relied on to silence the shaver.
    StopSound(_shaverSound);
    if (_clipper) {
        _clipper->SetActiveDrag(false);
        _clipper->RemoveAllEvent();
        LeaveTool(_clipper.Get(), MoveDirection::Left, kLeaveOffset,
                  [clipper = engine::Ref<Clipper>(_clipper)] {
                      if (clipper) clipper->GetNode().SetActive(false);
                  });
    }
    DragInterfaceStep::CompleteStep();
}

void ClipperStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"hair", "idle6"});
}

}  // namespace MorviTransform::Green::ClipperStep
