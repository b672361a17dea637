/*
 * Registers the straw component and adds its tip rectangle to the fields declared by the drag
 * base.
 */
#include "game/levels/Navi/Straw.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Navi::StrawStep {

ENGINE_REGISTER_COMPONENT(Straw)

void Straw::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Navi::StrawStep
