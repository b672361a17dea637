/*
 * Registers the WateringCan component and adds its detection rectangle to the fields the drag base
 * visits.
 */
#include "game/levels/Green/WateringCan.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::WateringCanStep {

ENGINE_REGISTER_COMPONENT(WateringCan)

void WateringCan::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Green::WateringCanStep
