/*
 * Maps the shower's press, drag and release to water effects and blob removal. Play brings the
 * shower in, OnBegin starts the water, OnDrag takes blobs out of _soapList, and OnEnd stops the
 * water and returns the shower. The removal that empties the list leads straight from OnDrag to
 * CompleteStep.
 */
#include "game/levels/Grey/WaterStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/LimitMovementArea.h"

namespace MorviTransform::Grey::WaterStep {

ENGINE_REGISTER_COMPONENT(WaterStepController)

void WaterStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"step_8_2", "step_6_1", "step_8_3"});
}

void WaterStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_shower", _shower);
    v.Field("_soapList", _soapList);
    v.Field("_soundTakeShower", _soundTakeShower);
    v.Field("_fxWater", _fxWater);
    v.Field("_handTutorial", _handTutorial);
}

void WaterStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeShowerEvent();
}

void WaterStepController::SubcribeShowerEvent() {
    if (_shower)
        _shower->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void WaterStepController::Play() {
    EnterTool(
        _shower.Get(),
        [this] {
            if (_handTutorial) _handTutorial->SetActive(true);
            // The limit goes on only after the rise, because the shower starts its way in from 500
            // units below its place.
            SetLimit(true);
            SetCharacter("step_8_2", true);
        },
        MoveDirection::Up, kRise);
}

void WaterStepController::SetLimit(bool on) {
    if (!_shower) return;
    if (auto* limit = _shower->GetNode().GetComponent<RyxLimit::LimitMovementArea>()) limit->SetEnabled(on);
}

void WaterStepController::OnBegin() {
    if (_handTutorial) _handTutorial->SetActive(false);
    if (_fxWater) {
        _fxWater->GetNode().SetActive(true);
        _fxWater->Play();
    }
    PlaySound(_soundTakeShower);
    SetCharacter("step_6_1", true);
}

void WaterStepController::OnDrag() {
    // The removal has to come first in the condition. At most one blob goes per call, so three
    // blobs need at least three drag calls, and a list that was empty from the start does not
    // complete the step.
    if (BlobStep::RemoveFirstHit(_soapList, _shower ? _shower->RectDetect() : nullptr) && _soapList.empty())
        CompleteStep();
}

void WaterStepController::OnEnd() {
    if (_fxWater) {
        _fxWater->Stop();
        engine::Tween::Kill(&_fxWater->GetNode());
        _fxWater->GetNode().SetActive(false);
    }
    SetCharacter("step_8_2", true);
    StopSound(_soundTakeShower);
    if (_shower) _shower->ResetPosition(true, nullptr);
}

void WaterStepController::CompleteStep() {
    // Makes completion happen once; a second call would send the shower away again.
    if (IsStepCompleted()) return;
    SetCharacter("step_8_3", true);
    StopSound(_soundTakeShower);
    // Lifted before LeaveTool, since the box would otherwise hold back a shower that has to move
    // out of it.
    SetLimit(false);
    if (_fxWater) {
        _fxWater->Stop();
        _fxWater->GetNode().SetActive(false);
    }
    if (_shower) {
        _shower->SetActiveDrag(false);
        // Completion comes in the middle of a drag. Dropping the callbacks keeps the release from
        // reaching OnEnd, which would play "step_8_2" over "step_8_3" and reset the position.
        _shower->RemoveAllEvent();
        engine::Ref<Shower> shower = _shower;
        LeaveTool(_shower.Get(), MoveDirection::Left, kLeaveOffset, [shower] {
            if (shower) shower->GetNode().SetActive(false);
        });
    }
    DragInterfaceStep::CompleteStep();
}

void WaterStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    // Covers a step that is disabled while the shower is still held.
    StopSound(_soundTakeShower);
}

}  // namespace MorviTransform::Grey::WaterStep
