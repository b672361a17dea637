/*
 * Registers the nozzle and adds its detection rectangle to the fields that DragByInterface reads.
 */
#include "game/levels/Creamy/VacuumCleaner.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Creamy::VacuumStep {

ENGINE_REGISTER_COMPONENT(VacuumCleaner)

void VacuumCleaner::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Creamy::VacuumStep
