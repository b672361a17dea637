/*
 * Lets the owning step set the opacity of the pad's wet image; without an image SetAlpha does
 * nothing.
 */
#include "game/levels/Doll2/ScouringPad.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Doll2::CleanStep {

ENGINE_REGISTER_COMPONENT(ScouringPad)

void ScouringPad::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_imgWet", _imgWet);
}

void ScouringPad::SetAlpha(float a) {
    if (_imgWet) _imgWet->SetAlpha(a);
}

}  // namespace MorviTransform::Doll2::CleanStep
