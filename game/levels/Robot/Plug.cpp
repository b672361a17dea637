/*
 * Registers the plug and adds its head node to the fields that DragByInterface already reads.
 */
#include "game/levels/Robot/Plug.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::ElectricStep {

ENGINE_REGISTER_COMPONENT(Plug)

void Plug::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_goHead", _goHead);
}

}  // namespace MorviTransform::Robot::ElectricStep
