/*
 * Ties the saw's completion signal to the step's own. Start subscribes OnSawDone to the saw, and
 * that handler hides the group, settles the character through ResetPosition and only then reports
 * completion.
 */
#include "game/levels/Dorn/Step4SawBlade.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/levels/Dorn/DornZoom.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(Step4SawBlade)

void Step4SawBlade::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterDorn", _characterDorn);
    v.Field("_sawblade", _sawblade);
    v.Method("ResetPosition", &Step4SawBlade::ResetPosition);
}

void Step4SawBlade::Start() {
    MorviStepCustom::Start();
    if (_sawblade) _sawblade->OnCompleteStep.AddListener(this, &Step4SawBlade::OnSawDone);
}

void Step4SawBlade::ZoomInCharacter() {
    ZoomTo(_characterContainer, _skeletonGraphic, kZoomScale, 0, 250);
}

void Step4SawBlade::ResetPosition() {
    MoveTo(_characterContainer, _skeletonGraphic, kZoomScale, {0, 250});
}

void Step4SawBlade::OnSawDone() {
    if (_isDone) return;
    // Set before the work below, so a repeated OnCompleteStep signal returns at the check above
    // and cannot complete the step twice.
    _isDone = true;
    if (_groupStep) _groupStep->SetActive(false);
    ResetPosition();
    CompleteStep();
}

}  // namespace MorviTransform::Dorn
