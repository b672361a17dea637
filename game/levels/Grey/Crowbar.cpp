/*
 * Registers the Crowbar component and adds its detection rectangle to the fields the drag base
 * visits.
 */
#include "game/levels/Grey/Crowbar.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::RemoveEyeStep {

ENGINE_REGISTER_COMPONENT(Crowbar)

void Crowbar::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Grey::RemoveEyeStep
