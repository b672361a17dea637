/*
 * Registers the Tweezers component and adds its detection rectangle to the fields the drag base
 * visits.
 */
#include "game/levels/Green/Tweezers.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::TweezersStep {

ENGINE_REGISTER_COMPONENT(Tweezers)

void Tweezers::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Green::TweezersStep
