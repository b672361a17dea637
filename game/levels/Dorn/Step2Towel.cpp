/*
 * Gives the second step its zoom and its return move, both through the shared helpers.
 */
#include "game/levels/Dorn/Step2Towel.h"

#include "engine/core/TypeRegistry.h"
#include "game/levels/Dorn/DornZoom.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(Step2Towel)

void Step2Towel::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Method("ResetPosition", &Step2Towel::ResetPosition);
}

// From (150, 300), where the first step's reset ends, this leads to (0, 600).
void Step2Towel::ZoomInCharacter() {
    ZoomTo(_characterContainer, _skeletonGraphic, 1.0f, 0, 300);
}

void Step2Towel::ResetPosition() {
    MoveTo(_characterContainer, _skeletonGraphic, 1.0f, {150, 250});
}

}  // namespace MorviTransform::Dorn
