/*
 * Lets the player drag the stamp until its face meets the mouth, then takes over and finishes the
 * step. StartStep connects the drag callbacks and Play brings the stamp in. OnDrag looks for the
 * hit and starts the settling tween, whose end calls CompleteStep.
 */
#include "game/levels/Creamy/StampStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Creamy/ToolEntrance.h"

namespace MorviTransform::Creamy::StampStep {

ENGINE_REGISTER_COMPONENT(StampStepController)

void StampStepController::Fields(engine::FieldVisitor& v) {
    TutorialStepController::Fields(v);
    v.Field("_stampHandle", _stampHandle);
    v.Field("_rectMouth", _rectMouth);
    v.Field("_tfStart", _tfStart);
}

void StampStepController::StartStep() {
    TutorialStepController::StartStep();
    if (_stampHandle)
        _stampHandle->SetCallbackWithAction([] {}, [this] { OnDrag(); },
                                            [this] {
                                                // A release before the face has met the mouth sends
                                                // the stamp back to its reset position for another
                                                // try.
                                                if (_stampHandle) _stampHandle->ResetPosition(true, nullptr);
                                            });
}

void StampStepController::Play() {
    ToolEntrance::Enter(_stampHandle.Get(), this);
}

void StampStepController::OnDrag() {
    if (!_stampHandle || !DragInterfaceStep::Hits(_stampHandle->RectDetect(), _rectMouth.Get())) return;
    // Dragging and callbacks go off before the tween starts: otherwise the player could pull
    // against it, and another drag update over the mouth would start a second one.
    _stampHandle->SetActiveDrag(false);
    _stampHandle->RemoveAllEvent();
    // Without _tfStart the target is the stamp's own position, so the tween moves nothing but
    // still completes the step after 0.2 s.
    const engine::Vector3 point = _tfStart ? _tfStart->position() : _stampHandle->Transform().position();
    // The stamp done on the mouth is the step done: it completes where it settles.
    engine::Tween::Move(&_stampHandle->Transform(), point, kSettleTime).OnComplete([this] {
        CompleteStep();
    });
}

void StampStepController::CompleteStep() {
    // The guard keeps a repeated call from sending the stamp out again.
    if (IsStepCompleted()) return;
    if (_stampHandle) ToolEntrance::Leave(&_stampHandle->Transform());
    TutorialStepController::CompleteStep();
}

}  // namespace MorviTransform::Creamy::StampStep
