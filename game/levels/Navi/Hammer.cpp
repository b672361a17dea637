/*
 * Registers the hammer component and adds its head rectangle to the fields declared by the drag
 * base.
 */
#include "game/levels/Navi/Hammer.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Navi::HammerStep {

ENGINE_REGISTER_COMPONENT(Hammer)

void Hammer::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Navi::HammerStep
