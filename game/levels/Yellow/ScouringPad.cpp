/*
 * Registers the scouring pad and adds its foam image to the fields the drag base declares.
 */
#include "game/levels/Yellow/ScouringPad.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow::CleanStep {

ENGINE_REGISTER_COMPONENT(ScouringPad)

void ScouringPad::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_imgSoap", _imgSoap);
}

}  // namespace MorviTransform::Yellow::CleanStep
