/*
 * Zooms the character without raising it and shows the cross's group on Play; no code here
 * completes the step.
 */
#include "game/levels/Black/Step4Cross.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Step4Cross)

void Step4Cross::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_groupStep4", _groupStep4);
}

void Step4Cross::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, 0});
}

void Step4Cross::Play() {
    if (_groupStep4) _groupStep4->SetActive(true);
}

}  // namespace MorviTransform::Black
