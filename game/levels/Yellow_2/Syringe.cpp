/*
 * Registers Syringe and adds the _rectDetect reference to the fields exposed by DragByInterface,
 * base fields first.
 */
#include "game/levels/Yellow_2/Syringe.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::SyringeStep {

ENGINE_REGISTER_COMPONENT(Syringe)

void Syringe::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Yellow_2::SyringeStep
