/*
 * Gives the first step its two character moves, one relative and one absolute.
 */
#include "game/levels/Dorn/Step1Fire.h"

#include "engine/core/TypeRegistry.h"
#include "game/levels/Dorn/DornZoom.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(Step1Fire)

void Step1Fire::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Method("ResetPosition", &Step1Fire::ResetPosition);
}

// The result depends on the start: from (150, 300) the character ends at (-150, 600).
void Step1Fire::ZoomInCharacter() {
    MoveBy(_characterContainer, _skeletonGraphic, 1.0f, {-300, 300});
}

void Step1Fire::ResetPosition() {
    MoveTo(_characterContainer, _skeletonGraphic, 1.0f, {150, 300});
}

}  // namespace MorviTransform::Dorn
