/*
 * Registers the axe component and adds its blade rectangle to the inherited drag fields.
 */
#include "game/levels/Green/Axe.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::AxeStep {

ENGINE_REGISTER_COMPONENT(Axe)

void Axe::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Green::AxeStep
