/*
 * Registers the shower component and adds its detection rectangle to the fields inherited from
 * DragByInterface.
 */
#include "game/levels/Grey/Shower.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::WaterStep {

ENGINE_REGISTER_COMPONENT(Shower)

void Shower::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Grey::WaterStep
