/*
 * Registers the stamp and adds its detection rectangle to the fields that DragByInterface reads.
 */
#include "game/levels/Creamy/StampHandle.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Creamy::StampStep {

ENGINE_REGISTER_COMPONENT(StampHandle)

void StampHandle::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Creamy::StampStep
