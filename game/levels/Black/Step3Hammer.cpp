/*
 * Zooms to the character and switches on the two nodes the hammer needs, skipping one that is not
 * wired; no code here completes the step.
 */
#include "game/levels/Black/Step3Hammer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Step3Hammer)

void Step3Hammer::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_groupStep3", _groupStep3);
    v.Field("_interactableStep3", _interactableStep3);
}

void Step3Hammer::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step3Hammer::Play() {
    if (_groupStep3) _groupStep3->SetActive(true);
    if (_interactableStep3) _interactableStep3->SetActive(true);
}
